#pragma once

// The buffers behind texts and Variants: paying for them, and counting them (see ValueBudget.h).

#include <algorithm>
#include <cstddef>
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

// Puts a text or a Variant into a value that holds one of that kind.
template <typename Content>
void PayAndStore(Value& value, Content content) {
    value.Type().Budget->SpendBytes(BufferOf(content).bytes);
    value.As<Content>() = std::move(content);
}

// The value's text, after paying for the new buffer that a change to this length may take.
template <typename Text>
Text& TextToChange(Value& value, qsizetype newLength) {
    RequireTextLength(newLength);
    Text& text = value.As<Text>();
    if (!text.isDetached() || newLength > text.capacity()) {
        value.Type().Budget->SpendBytes(std::max(newLength, text.size()) *
                                        sizeof(typename Text::value_type));
    }
    return text;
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
