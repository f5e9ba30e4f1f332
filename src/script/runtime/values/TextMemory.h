#pragma once

// The buffers behind texts and Variants: paying for them, and counting them (see ValueBudget.h).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <utility>

#include "script/runtime/values/Arithmetic.h"
#include "script/runtime/values/Value.h"

namespace quillix::script {

struct Buffer {
    const void* address = nullptr;
    std::size_t bytes = 0;
    bool isShared = false;
};

template <typename Text>
Buffer BufferOf(const Text& text) {
    return {text.constData(), text.capacity() * sizeof(typename Text::value_type),
            !text.isDetached()};
}

// Its text or its row of elements, without what those elements hold.
Buffer BufferOf(const Variant& variant);

// Puts a text or a Variant into a value that holds one of that kind. A buffer that only `content`
// holds was just made: its bytes count as work too, and so does making it, however short.
template <typename Content>
void PayAndStore(Value& value, Content content) {
    const Buffer buffer = BufferOf(content);
    ValueBudget& budget = *value.Type().Budget;
    budget.SpendBytes(buffer.bytes);
    if (!buffer.isShared && buffer.bytes != 0) {
        budget.SpendWork(kBufferWork);
        budget.SpendTextWork(static_cast<std::int64_t>(buffer.bytes));
    }
    value.As<Content>() = std::move(content);
}

// The value's text, after paying for the new buffer that a change to this length may take, and
// for the units that the change writes or moves: all of them unless the caller knows fewer. A new
// buffer costs the units that it keeps besides, so that a text that grows at its front pays for
// each unit once.
template <typename Text>
Text& TextToChange(Value& value, qsizetype newLength, qsizetype unitsMoved) {
    constexpr auto kUnitSize = static_cast<qsizetype>(sizeof(typename Text::value_type));
    RequireTextLength(newLength);
    Text& text = value.As<Text>();
    ValueBudget& budget = *value.Type().Budget;
    qsizetype work = unitsMoved;
    if (!text.isDetached() || newLength > text.capacity()) {
        budget.SpendBytes(static_cast<std::size_t>(std::max(newLength, text.size()) * kUnitSize));
        work += std::min(newLength, text.size());  // what the new buffer keeps of the old
    }
    budget.SpendTextWork(work * kUnitSize);
    return text;
}

template <typename Text>
Text& TextToChange(Value& value, qsizetype newLength) {
    return TextToChange<Text>(value, newLength, newLength);
}

// Deletes `count` units from the 1-based place `from` of the value's text, paying for the call and
// for what moves: the units after the gap, or none where the gap starts the text, since the text
// then only begins later in its buffer.
template <typename Text>
void DeleteUnits(Value& value, qsizetype from, qsizetype count) {
    value.Type().Budget->SpendWork(kRoutineCallWork);
    const qsizetype length = value.As<Text>().size();
    if (from < 1 || from > length || count <= 0)
        return;
    count = std::min(count, length - from + 1);
    const qsizetype after = length - (from - 1) - count;
    TextToChange<Text>(value, length - count, from == 1 ? 0 : after).remove(from - 1, count);
}

// Inserts `part` before the 1-based place `at`, kept within the value's text, paying for the call
// and for what moves: the part and the units after it, or at the front the part alone, since a
// text keeps room before it as it does after it.
template <typename Text>
void InsertUnits(Value& value, const Text& part, qsizetype at) {
    value.Type().Budget->SpendWork(kRoutineCallWork);
    const qsizetype length = value.As<Text>().size();
    const qsizetype index = std::clamp<qsizetype>(at, 1, length + 1) - 1;
    const qsizetype moved = (index == 0 ? 0 : length - index) + part.size();
    TextToChange<Text>(value, length + part.size(), moved).insert(index, part);
}

// Adds up buffers. What is shared is visited once, so the cost is linear in the live values.
class BufferCensus {
public:
    void Add(const Value& value);
    void Add(const Variant& variant);
    // False for a buffer that is counted already.
    bool Add(const Buffer& buffer);

    std::size_t Bytes() const { return bytes_; }

private:
    std::unordered_set<const void*> seen_;
    std::size_t bytes_ = 0;
};

}  // namespace quillix::script
