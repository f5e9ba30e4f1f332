#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QStringView>

#include "regex/Plan.h"
#include "regex/Registers.h"
#include "regex/Subject.h"
#include "regex/VisitedStates.h"

namespace quillix::regex {

// The work allowed for all the matches in one subject: a tenth of a second or less.
inline constexpr std::int64_t kStepLimit = 10'000'000;
// Most searches end within this much work, and so never pay for remembering their states.
inline constexpr std::int64_t kStepsBeforeRemembering = 2'000;

class Matcher {
public:
    Matcher(const Program& program, std::optional<SeparatorPair> pair,
            std::int64_t stepsBeforeRemembering = kStepsBeforeRemembering)
        : plan_(program), subject_(pair), stepsBeforeRemembering_(stepsBeforeRemembering) {}

    // The text that the next searches look at. It must stay unchanged while they do.
    void SetSubject(QStringView text);
    // Finds the first match at or after `from`, which counts from 0 and may be the text's length.
    // `steps` is the work done on this text so far; beyond kStepLimit an ERegex is thrown.
    bool Search(int from, std::int64_t& steps);
    bool Search(QStringView text, int from, std::int64_t& steps) {
        SetSubject(text);
        return Search(from, steps);
    }

    // After a successful search: the captures, with the whole match as group 0.
    const Registers& Captures() const { return registers_; }

private:
    // What to do when the path that is being followed fails.
    struct Fallback {
        enum class Kind { Undo, Resume, ShortenRepeat, ExtendRepeat, RunBody, LeaveLoop };

        Kind kind;
        int step;      // Undo: the slot
        int position;  // Undo: its former value
        int limit;     // ShortenRepeat: the lowest position; ExtendRepeat: the repetitions left
    };

    bool SearchFrom(int from, int stop);
    int NextCandidate(int from, int stop) const;
    bool MatchPrim(int start);
    bool Perform(const Step& step);
    bool Backtrack();
    bool Resume(const Fallback& fallback);

    bool GoOnIf(bool matches, const Step& step, int width = 0);
    bool MatchText(std::u16string_view text, bool ignoreCase);
    bool CloseGroup(const Step& step);

    bool EnterRepeat(const Step& repeat);
    int RegRepeat(const Step& repeat, int max);
    int RepeatCapture(const Step& repeat, int max);
    int WidthOfOne(const Step& repeat) const;
    bool GoOnFromGreedy(const Step& repeat, int lowest);
    bool GoOnFromLazy(const Step& repeat, int repetitionsLeft);

    bool ContinueLoop(const Step& loop);
    bool RunBody(const Step& loop);
    bool LeaveLoop(const Step& loop);

    bool IsNewState();
    void Assign(int slot, int value);
    void Push(Fallback::Kind kind, int step, int position, int limit = 0);

    Plan plan_;
    Subject subject_;
    std::int64_t stepsBeforeRemembering_;

    int step_ = 0;
    int position_ = 0;
    Registers registers_;
    std::vector<Fallback> fallbacks_;
    VisitedStates visited_;
    std::int64_t work_ = 0;
    std::int64_t rememberFrom_ = 0;
};

}  // namespace quillix::regex
