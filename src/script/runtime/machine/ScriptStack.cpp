#include "script/runtime/machine/ScriptStack.h"

#include <algorithm>
#include <cstdint>

namespace quillix::script {
namespace {

constexpr std::size_t kPageItems = 256;
constexpr std::size_t kMaxSpares = 16;
constexpr std::uint32_t kMaxSpareWeight = 1024;

}  // namespace

TScriptStack::TScriptStack(ValueBudget& budget) : block_(std::make_shared<Block>(budget)) {
    spares_.reserve(kMaxSpares);  // popping must not fail
}

void TScriptStack::Clear() {
    PopTo(0);
    if (capacity_ > kPageItems)
        SetCapacity(kPageItems);
}

bool TScriptStack::TakeSpare(Value& item, const TScriptTypeRec& type) {
    const auto spare =
        std::ranges::find_if(spares_, [&](const Value& value) { return &value.Type() == &type; });
    if (spare == spares_.end())
        return false;
    item = std::move(*spare);
    spares_.erase(spare);
    return true;
}

void TScriptStack::Release(Value& item) {
    const std::uint32_t weight = item.Type().Weight;
    if (weight > 0 && weight <= kMaxSpareWeight) {
        if (spares_.size() == kMaxSpares)
            spares_.erase(spares_.begin());
        item.MakeEmpty();
        spares_.emplace_back();
        std::swap(spares_.back(), item);
    } else {
        item.Reset(PlainIntegerType());
    }
}

void TScriptStack::Grow() {
    SetCapacity(capacity_ + kPageItems);
}

void TScriptStack::SetCapacity(std::size_t capacity) {
    block_->Resize(capacity, PlainIntegerType());
    items_ = block_->Data();
    capacity_ = capacity;
}

}  // namespace quillix::script
