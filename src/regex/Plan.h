#pragma once

#include <optional>
#include <string>
#include <vector>

#include "regex/Characters.h"
#include "regex/Program.h"

namespace quillix::regex {

inline constexpr int kMaxLoopDepth = 10;
inline constexpr int kNoStep = -1;

enum class Action {
    Accept,
    Skip,           // nothing leads here in a finished plan
    Character,      // a member of `set`
    LineCharacter,  // anything that does not end a line
    Text,           // `text`
    SubjectStart,
    SubjectEnd,
    LineStart,
    LineEnd,
    WordBoundary,
    NotWordBoundary,
    Choice,     // `next`, and if that fails `other`
    Repeat,     // `min` to `max` members of `set`, or copies of the capture of `group`
    Open,       // `group`
    Close,      // `group`; goes to `other`, if it has one, when the capture is empty
    LoopEntry,  // of a loop that lies inside `depth` others
    Loop,       // `min` to `max` rounds of the body `other`, which may be `group`
};

// One node of the program with its operands decoded. Steps refer to each other by index.
struct Step {
    Action action = Action::Skip;
    bool lazy = false;
    bool ignoreCase = false;  // for `text` and for a capture
    char16_t lookahead = 0;   // the character that must follow a Repeat, if one is known
    int next = kNoStep;
    int other = kNoStep;
    int group = 0;
    int depth = 0;
    int min = 1;
    int max = 1;
    CharacterSet set;
    std::u16string text;
};

// The highest value of a loop's counter. Without an upper bound, all that matters once the minimum
// is reached is that there has been a round.
constexpr int CounterLimit(const Step& loop) {
    return loop.max < kUnbounded ? loop.max : loop.min > 0 ? loop.min : 1;
}

// A program in the form that the matcher runs: decoded and checked once, not at every character.
struct Plan {
    // Throws ERegex if the nodes do not make up a program.
    explicit Plan(const Program& program);

    std::vector<Step> steps;
    int entry = 0;
    Hints hints;
    // The ASCII characters that can begin a match. None if a match may be empty.
    std::optional<AsciiSet> firstCharacters;

    int groupCount = 1;
    std::vector<int> referencedGroups;
    std::vector<int> counterLimits;  // by depth
};

}  // namespace quillix::regex
