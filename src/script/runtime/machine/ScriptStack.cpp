#include "script/runtime/machine/ScriptStack.h"

namespace quillix::script {
namespace {

constexpr std::size_t kPageItems = 256;

}  // namespace

void TScriptStack::Clear() {
    PopTo(0);
    if (capacity_ > kPageItems) {
        SetCapacity(kPageItems);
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
