#pragma once

#include <algorithm>
#include <array>

#include "regex/Plan.h"

namespace quillix::regex {

inline constexpr int kUnset = -1;

// Everything that an attempt changes besides its step and position. It is one array so that any
// change can be undone from a slot and a value.
class Registers {
public:
    // Where the group was last entered, and where it was last left. Inside the group the end is
    // the previous round's, which lies at or before the start.
    static constexpr int Start(int group) { return group; }
    static constexpr int End(int group) { return kGroupCount + group; }
    // Where the group was entered; unset outside it.
    static constexpr int Opened(int group) { return 2 * kGroupCount + group; }
    // The rounds that the loop at this depth has begun; 0 outside it.
    static constexpr int Counter(int depth) { return kPositionCount + depth; }

    Registers() { std::fill_n(values_.begin(), kPositionCount, kUnset); }

    int operator[](int slot) const { return values_[slot]; }
    int& operator[](int slot) { return values_[slot]; }

    bool HasCapture(int group) const {
        return values_[Start(group)] != kUnset && values_[End(group)] != kUnset;
    }
    // Nothing while the end lies before the start.
    int CaptureLength(int group) const {
        return std::max(values_[End(group)] - values_[Start(group)], 0);
    }

private:
    static constexpr int kPositionCount = 3 * kGroupCount;

    std::array<int, kPositionCount + kMaxLoopDepth> values_{};
};

}  // namespace quillix::regex
