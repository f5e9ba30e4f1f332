#pragma once

#include <cstdint>
#include <unordered_map>

#include "regex/Plan.h"
#include "regex/Registers.h"

namespace quillix::regex {

// The states that one search has been in. A state is all that decides whether the rest of the
// pattern can match: the step, the position, the loop counters, how many of the open groups are
// still empty, and the captures that are referred back to.
class VisitedStates {
public:
    // Records a state and tells whether it is new. One that is too large to record is always new.
    bool Visit(const Plan& plan, int step, int position, int subjectEnd,
               const Registers& registers);

    void Clear() {
        if (!positions_.empty())
            positions_ = Positions();
    }

private:
    // A bit a position, for 64 neighbours that agree in the rest of the state.
    using Positions = std::unordered_map<std::uint64_t, std::uint64_t>;

    Positions positions_;
};

}  // namespace quillix::regex
