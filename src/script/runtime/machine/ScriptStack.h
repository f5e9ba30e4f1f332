#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "script/runtime/values/Value.h"

namespace quillix::script {

// The arguments, locals and temporaries of the calls under way.
//
// Items above the top stay in the block as plain integers. So pushing and popping an integer are
// a few stores, and a pointer that outlives its item still finds a sound value there. A push may
// move the items: keep indexes across one, not addresses.
//
// The last few small records and static arrays that were popped are kept, emptied, for the next
// push of their type. So a loop allocates nothing for such temporaries either.
class TScriptStack {
public:
    explicit TScriptStack(ValueBudget& budget);

    std::size_t Count() const { return count_; }
    Value& operator[](std::size_t index) { return items_[index]; }
    Block& Items() { return *block_; }

    Value& Push(const TScriptTypeRec& type) {
        if (count_ == capacity_) [[unlikely]]
            Grow();
        Value& item = items_[count_];
        if (type.Weight == 0 || !TakeSpare(item, type))
            item.Reset(type);
        ++count_;
        return item;
    }

    void Push(Value value) { Push(PlainIntegerType()) = std::move(value); }

    void Pop() {
        Value& item = items_[--count_];
        if (!item.IsInteger())
            Release(item);
    }

    void PopTo(std::size_t count) {
        while (count_ > count)
            Pop();
    }

    // After integers alone have been pushed or popped, directly in Items().
    void MoveTopOverIntegers(std::size_t count) { count_ = count; }

    // Also gives back what a deep recursion took.
    void Clear();

private:
    bool TakeSpare(Value& item, const TScriptTypeRec& type);
    void Release(Value& item);
    void Grow();
    void SetCapacity(std::size_t capacity);

    BlockPtr block_;
    Value* items_ = nullptr;
    std::size_t count_ = 0;
    std::size_t capacity_ = 0;
    std::vector<Value> spares_;  // the oldest first
};

}  // namespace quillix::script
