#include "script/runtime/values/TextMemory.h"

namespace quillix::script {

Buffer BufferOf(const Variant& variant) {
    if (const auto* narrow = std::get_if<QByteArray>(&variant.data))
        return BufferOf(*narrow);
    if (const auto* wide = std::get_if<QString>(&variant.data))
        return BufferOf(*wide);
    if (const auto* array = std::get_if<Variant::Array>(&variant.data)) {
        const auto& row = array->elements;
        return {row.get(), row->capacity() * sizeof(Variant), row.use_count() > 1};
    }
    return {};
}

void BufferCensus::Add(const Value& value) {
    if (value.Holds<QByteArray>()) {
        Add(BufferOf(value.As<QByteArray>()));
    } else if (value.Holds<QString>()) {
        Add(BufferOf(value.As<QString>()));
    } else if (value.Holds<Variant>()) {
        Add(value.As<Variant>());
    } else if (value.Holds<BlockPtr>()) {
        const auto& parts = value.As<BlockPtr>();
        if (parts && (parts.use_count() == 1 || seen_.insert(parts.get()).second)) {
            for (const Value& part : *parts)
                Add(part);
        }
    }
}

void BufferCensus::Add(const Variant& variant) {
    if (Add(BufferOf(variant)) && variant.Holds<Variant::Array>()) {
        for (const Variant& element : *std::get<Variant::Array>(variant.data).elements)
            Add(element);
    }
}

bool BufferCensus::Add(const Buffer& buffer) {
    const bool isNew = !buffer.isShared || seen_.insert(buffer.address).second;
    bytes_ += isNew ? buffer.bytes : 0;
    return isNew;
}

}  // namespace quillix::script
