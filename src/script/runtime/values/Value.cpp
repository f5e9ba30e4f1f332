#include "script/runtime/values/Value.h"

#include <algorithm>
#include <utility>

#include "script/runtime/Limits.h"
#include "script/runtime/ScriptError.h"

namespace quillix::script {
namespace {

BlockPtr MakeParts(const TScriptTypeRec& type) {
    type.Budget->Require(type.Weight);
    auto block = std::make_shared<Block>(*type.Budget);
    if (type.BaseType == BaseType::StaticArray)
        block->Resize(type.ElementCount, *type.ElementType);
    block->Reserve(type.FieldTypeList.size());
    for (const TScriptTypeRec* field : type.FieldTypeList)
        block->Append(Value(*field));
    return block;
}

}  // namespace

Value::Value(const TScriptTypeRec& type) : type_(&type) {
    if (!type.IsInteger)
        Rebuild(type);
}

Value::Value(Value&&) noexcept = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

void Value::Rebuild(const TScriptTypeRec& type) {
    switch (type.BaseType) {
    case BaseType::Char:
    case BaseType::WideChar: content_.emplace<char16_t>(); break;
    case BaseType::Single:
    case BaseType::Double:
    case BaseType::Extended: content_.emplace<long double>(); break;
    case BaseType::Currency: content_.emplace<Currency>(); break;
    case BaseType::String:
    case BaseType::PChar: content_.emplace<QByteArray>(); break;
    case BaseType::WideString: content_.emplace<QString>(); break;
    case BaseType::Set: content_.emplace<SetBits>(); break;
    case BaseType::Variant: content_.emplace<Variant>(); break;
    case BaseType::ProcPtr: content_.emplace<ProcPointer>(); break;
    case BaseType::Class:
    case BaseType::Interface: content_.emplace<InterfacePtr>(); break;
    case BaseType::Record:
    case BaseType::StaticArray: content_ = MakeParts(type); break;
    case BaseType::Array: content_.emplace<BlockPtr>(); break;
    case BaseType::Pointer: content_.emplace<Reference>(); break;
    default: content_.emplace<std::int64_t>(); break;
    }
    type_ = &type;
}

void Value::MakeEmpty() {
    if (Base() == BaseType::Record || Base() == BaseType::StaticArray) {
        Parts()->MakeEmpty();
    } else {
        Reset(*type_);
    }
}

void Value::CopyFrom(const Value& source) {
    if (Base() == BaseType::Record || Base() == BaseType::StaticArray) {
        Block& mine = *Parts();
        Block& theirs = *source.Parts();
        mine.Budget().SpendWork(static_cast<std::int64_t>(mine.Size()));
        for (std::size_t i = 0; i < mine.Size(); ++i)
            mine[i].CopyFrom(theirs[i]);
    } else if (Base() == BaseType::Pointer && source.Holds<BlockPtr>()) {
        PointToCopy(*source.Target(), source.As<BlockPtr>()->Budget());
    } else {
        content_ = source.content_;
    }
}

Value Value::Clone() const {
    Value copy(*type_);
    copy.CopyFrom(*this);
    return copy;
}

Block* Value::Parts() const {
    return Holds<BlockPtr>() && Base() != BaseType::Pointer ? As<BlockPtr>().get() : nullptr;
}

std::size_t Value::PartCount() const {
    const Block* parts = Parts();
    return parts ? parts->Size() : 0;
}

Reference Value::Referent() const {
    return Holds<BlockPtr>() ? As<BlockPtr>()->ReferenceTo(0) : As<Reference>();
}

Value* Value::Target() const {
    if (Holds<BlockPtr>())
        return As<BlockPtr>()->Data();
    const auto& target = As<Reference>();
    return target.owner.expired() ? nullptr : target.block->Find(target);
}

void Value::PointToCopy(const Value& source, ValueBudget& budget) {
    // Owned pointers inside owned targets could nest without end, or close a ring.
    if (source.Type().HoldsPointers)
        RaiseError(ErrorCode::TypeMismatch);
    auto box = std::make_shared<Block>(budget);
    box->Append(source.Clone());
    content_ = std::move(box);
}

void Block::Append(Value value) {
    budget_.Require(1);
    values_.push_back(std::move(value));
    budget_.Take(1);
}

void Block::MakeEmpty() {
    ++generation_;
    for (Value& value : values_)
        value.MakeEmpty();
}

void Block::Resize(std::size_t size, const TScriptTypeRec& type) {
    if (size <= Size()) {
        budget_.GiveBack(Size() - size);
        values_.resize(size);
        if (size < values_.capacity() / 4)
            values_.shrink_to_fit();
        return;
    }
    const std::uint64_t added = std::min(size - Size(), kMaxLiveValues + 1);
    budget_.Require(added * (type.Weight + 1));
    if (size > values_.capacity())
        values_.reserve(std::max(size, Size() + Size() / 2));
    while (Size() < size)
        Append(Value(type));
}

std::size_t GetArrayLength(const Value& array) {
    if (array.Base() != BaseType::Array)
        throw Exception("Invalid array");
    return array.PartCount();
}

void SetArrayLength(Value& array, std::int64_t length) {
    const std::size_t oldSize = GetArrayLength(array);
    if (length < 0)
        RaiseError(ErrorCode::OutOfRange);
    const auto size = static_cast<std::size_t>(length);
    const TScriptTypeRec& type = array.Type();
    auto& elements = array.As<BlockPtr>();
    // Dropping an element, with what it holds, takes twice as long as making one, and copying one
    // a unit; each copy is dropped in its turn.
    const bool isOwn = elements.use_count() == 1;
    if (isOwn && size < oldSize)
        elements->Budget().SpendWork(static_cast<std::int64_t>(oldSize - size) * 2 * kValueWork);
    if (size == 0) {
        elements.reset();
    } else if (isOwn) {
        elements->Resize(size, *type.ElementType);
    } else {
        auto own = std::make_shared<Block>(*type.Budget);
        own->Resize(size, *type.ElementType);
        type.Budget->SpendWork(static_cast<std::int64_t>(std::min(size, oldSize)) *
                               (1 + 2 * kValueWork));
        for (std::size_t i = 0; i < std::min(size, oldSize); ++i)
            (*own)[i].CopyFrom((*elements)[i]);
        elements = std::move(own);
    }
}

}  // namespace quillix::script
