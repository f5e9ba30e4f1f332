#include "regex/VisitedStates.h"

namespace quillix::regex {
namespace {

constexpr int kPositionsPerWord = 64;

// A number in mixed radix. Unlike a hash it never takes one state for another.
struct Key {
    void Append(int digit, int highestDigit) {
        overflowed |= __builtin_mul_overflow(value, std::int64_t{highestDigit} + 1, &value);
        overflowed |= __builtin_add_overflow(value, digit, &value);
    }

    std::uint64_t value = 0;
    bool overflowed = false;
};

}  // namespace

bool VisitedStates::Visit(const Plan& plan, int step, int position, int subjectEnd,
                          const Registers& registers) {
    Key key;
    for (const int group : plan.referencedGroups) {
        for (const int slot :
             {Registers::Start(group), Registers::End(group), Registers::Opened(group)})
            key.Append(registers[slot] - kUnset, subjectEnd - kUnset);
    }
    for (int depth = 0; depth < std::ssize(plan.counterLimits); ++depth)
        key.Append(registers[Registers::Counter(depth)], plan.counterLimits[depth]);

    // Open groups nest, so the empty ones are the innermost and their number tells which they are.
    int emptyGroups = 0;
    for (int group = 1; group < plan.groupCount; ++group)
        emptyGroups += registers[Registers::Opened(group)] == position ? 1 : 0;
    key.Append(emptyGroups, plan.groupCount - 1);
    key.Append(step, static_cast<int>(plan.steps.size()) - 1);
    key.Append(position / kPositionsPerWord, subjectEnd / kPositionsPerWord);
    if (key.overflowed)
        return true;

    std::uint64_t& word = positions_[key.value];
    const std::uint64_t bit = std::uint64_t{1} << (position % kPositionsPerWord);
    const bool isNew = (word & bit) == 0;
    word |= bit;
    return isNew;
}

}  // namespace quillix::regex
