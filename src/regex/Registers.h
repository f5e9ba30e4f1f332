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
    // The last finished capture of a group.
    static constexpr int Start(int group) { return group; }
    static constexpr int End(int group) { return kGroupCount + group; }
    // Where the group was entered; unset outside it.
    static constexpr int Opened(int group) { return 2 * kGroupCount + group; }
    // The rounds that the loop at this depth has begun; 0 outside it.
    static constexpr int Counter(int depth) { return kPositionCount + depth; }

    Registers() { std::fill_n(values_.begin(), kPositionCount, kUnset); }

    int operator[](int slot) const { return values_[slot]; }
    int& operator[](int slot) { return values_[slot]; }

    bool HasCapture(int group) const { return values_[Start(group)] != kUnset; }
    int CaptureLength(int group) const { return values_[End(group)] - values_[Start(group)]; }

private:
    static constexpr int kPositionCount = 3 * kGroupCount;

    std::array<int, kPositionCount + kMaxLoopDepth> values_{};
};

}  // namespace quillix::regex
