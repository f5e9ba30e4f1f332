// Backtracking without recursion. The matcher follows one path through the plan. At each choice it
// takes the preferred way and pushes the other on `fallbacks_`; each change to a register pushes
// its undoing there too. When a step fails, entries are popped until one of them can go on. So a
// failed attempt leaves the registers as it found them, and the call stack never grows.
//
// No path comes back to a state that it has been in: a round of a loop consumes a character,
// raises a counter or ends the loop. A state that is met again has therefore failed before, from
// whichever start, and need not be explored twice. Once a search has proved slow its choices are
// remembered, which makes (a+)+b quadratic in the subject instead of exponential.
//
// Counters and back references multiply the states. Every step, character compared and entry
// stored is counted in `work_`, so kStepLimit bounds both the time and the memory that are left.

#include "regex/Matcher.h"

#include <algorithm>
#include <limits>

#include "regex/RegexError.h"

namespace quillix::regex {
namespace {

// What other work costs, in steps.
constexpr int kStepsPerVisit = 8;
constexpr int kStepsPerFallback = 2;
constexpr int kCharactersPerScanStep = 64;

}  // namespace

void Matcher::SetSubject(QStringView text) {
    if (text.size() >= std::numeric_limits<int>::max())
        throw ERegex(RegexError::TooCostly);
    subject_.Reset(text);
}

bool Matcher::Search(int from, std::int64_t& steps) {
    registers_ = Registers();
    fallbacks_.clear();
    visited_.Clear();
    // Finding where the search ends reads the text once, though many characters at a time.
    std::int64_t unitsRead = 0;
    const int stop = subject_.StopAfter(from, unitsRead);
    work_ = steps + unitsRead / kCharactersPerScanStep;
    rememberFrom_ = work_ + stepsBeforeRemembering_;

    const bool found = SearchFrom(from, stop);
    steps = work_;
    return found;
}

// Matches may begin up to `stop`, and run on to the end.
bool Matcher::SearchFrom(int from, int stop) {
    const Hints& hints = plan_.hints;
    if (!hints.requiredRun.empty() &&
        !QStringView(subject_.Slice(from, subject_.End())).contains(QStringView(hints.requiredRun)))
        return false;
    if (hints.anchored)
        return MatchPrim(from);
    for (int start = NextCandidate(from, stop); start <= stop;
         start = NextCandidate(start + 1, stop)) {
        if (MatchPrim(start))
            return true;
    }
    return false;
}

// Passes over the positions where no match can begin.
int Matcher::NextCandidate(int from, int stop) const {
    if (!plan_.firstCharacters || from >= stop)
        return from;
    const std::u16string_view rest = subject_.Slice(from, stop);
    if (const char16_t only = plan_.hints.startCharacter) {
        const qsizetype found = QStringView(rest).indexOf(QChar(only));
        return found < 0 ? stop : from + static_cast<int>(found);
    }
    const AsciiSet& first = *plan_.firstCharacters;
    const auto found =
        std::ranges::find_if(rest, [&first](char16_t c) { return c >= first.size() || first[c]; });
    return from + static_cast<int>(found - rest.begin());
}

bool Matcher::MatchPrim(int start) {
    step_ = plan_.entry;
    position_ = start;
    while (plan_.steps[step_].action != Action::Accept) {
        if (++work_ > kStepLimit)
            throw ERegex(RegexError::TooCostly);
        if (!Perform(plan_.steps[step_]) && !Backtrack())
            return false;
    }
    registers_[Registers::Start(0)] = start;
    registers_[Registers::End(0)] = position_;
    return true;
}

// This and its helpers either move on to another step and return true, or fail.
bool Matcher::Perform(const Step& step) {
    switch (step.action) {
    case Action::Character: {
        const char16_t c = subject_.At(position_);
        return GoOnIf(c != u'\0' && step.set.Contains(c), step, 1);
    }
    case Action::LineCharacter: return GoOnIf(subject_.IsInsideLine(position_), step, 1);
    case Action::Text: return GoOnIf(MatchText(step.text, step.ignoreCase), step);
    case Action::SubjectStart: return GoOnIf(position_ == 0, step);
    case Action::SubjectEnd: return GoOnIf(subject_.At(position_) == u'\0', step);
    case Action::LineStart: return GoOnIf(subject_.IsLineStart(position_), step);
    case Action::LineEnd: return GoOnIf(subject_.IsLineEnd(position_), step);
    case Action::WordBoundary: return GoOnIf(subject_.IsWordBoundary(position_), step);
    case Action::NotWordBoundary: return GoOnIf(!subject_.IsWordBoundary(position_), step);
    case Action::Repeat: return IsNewState() && EnterRepeat(step);
    case Action::Close: return CloseGroup(step);
    case Action::Loop: return ContinueLoop(step);
    case Action::Choice:
        if (!IsNewState())
            return false;
        Push(Fallback::Kind::Resume, step.other, position_);
        break;
    case Action::Open:
        Assign(Registers::Opened(step.group), position_);
        Assign(Registers::Start(step.group), position_);
        break;
    case Action::LoopEntry:
        if (step.depth >= kMaxLoopDepth)
            throw ERegex(RegexError::LoopStackExceeded);
        break;
    case Action::Accept:
    case Action::Skip: break;
    }
    return GoOnIf(true, step);
}

bool Matcher::Backtrack() {
    while (!fallbacks_.empty()) {
        const Fallback fallback = fallbacks_.back();
        fallbacks_.pop_back();
        if (fallback.kind == Fallback::Kind::Undo)
            registers_[fallback.step] = fallback.position;
        else if (Resume(fallback))
            return true;
    }
    return false;
}

bool Matcher::Resume(const Fallback& fallback) {
    step_ = fallback.step;
    position_ = fallback.position;
    const Step& step = plan_.steps[step_];
    switch (fallback.kind) {
    case Fallback::Kind::ShortenRepeat: return GoOnFromGreedy(step, fallback.limit);
    case Fallback::Kind::ExtendRepeat:
        RegRepeat(step, 1);
        return position_ != fallback.position && GoOnFromLazy(step, fallback.limit - 1);
    case Fallback::Kind::RunBody: return RunBody(step);
    case Fallback::Kind::LeaveLoop: return LeaveLoop(step);
    default: return true;
    }
}

bool Matcher::GoOnIf(bool matches, const Step& step, int width) {
    if (matches) {
        position_ += width;
        step_ = step.next;
    }
    return matches;
}

// Moves past the text if it comes next.
bool Matcher::MatchText(std::u16string_view text, bool ignoreCase) {
    if (std::ssize(text) > subject_.End() - position_)
        return false;
    int position = position_;
    for (const char16_t expected : text) {
        const char16_t found = subject_.At(position++);
        if (found != expected && (!ignoreCase || InvertCase(found) != expected))
            return false;
        ++work_;
    }
    position_ = position;
    return true;
}

// The start was set on entering the group, and the end is still the previous round's until here.
bool Matcher::CloseGroup(const Step& step) {
    const int start = registers_[Registers::Opened(step.group)];
    Assign(Registers::Opened(step.group), kUnset);
    Assign(Registers::End(step.group), position_);
    step_ = start == position_ && step.other != kNoStep ? step.other : step.next;
    return true;
}

bool Matcher::EnterRepeat(const Step& repeat) {
    const int start = position_;
    if (RegRepeat(repeat, repeat.lazy ? repeat.min : repeat.max) < repeat.min)
        return false;
    return repeat.lazy ? GoOnFromLazy(repeat, repeat.max - repeat.min)
                       : GoOnFromGreedy(repeat, start + repeat.min * WidthOfOne(repeat));
}

// Moves past up to `max` repetitions and counts them.
int Matcher::RegRepeat(const Step& repeat, int max) {
    if (repeat.group != 0)
        return RepeatCapture(repeat, max);
    const int limit = std::min(max, subject_.End() - position_);
    int count = 0;
    while (count < limit && repeat.set.Contains(subject_.At(position_ + count)))
        ++count;
    position_ += count;
    work_ += count;
    return count;
}

int Matcher::RepeatCapture(const Step& repeat, int max) {
    if (!registers_.HasCapture(repeat.group))
        return 0;
    const int start = registers_[Registers::Start(repeat.group)];
    const std::u16string_view capture =
        subject_.Slice(start, start + registers_.CaptureLength(repeat.group));
    if (capture.empty())
        return max;
    int count = 0;
    while (count < max && MatchText(capture, repeat.ignoreCase))
        ++count;
    return count;
}

int Matcher::WidthOfOne(const Step& repeat) const {
    return repeat.group != 0 ? registers_.CaptureLength(repeat.group) : 1;
}

// One fallback stands for all the shorter repetitions, down to the position `lowest`.
bool Matcher::GoOnFromGreedy(const Step& repeat, int lowest) {
    const int width = WidthOfOne(repeat);
    while (repeat.lookahead != 0 && subject_.At(position_) != repeat.lookahead) {
        if (position_ == lowest)
            return false;
        position_ -= width;
    }
    if (position_ > lowest)
        Push(Fallback::Kind::ShortenRepeat, step_, position_ - width, lowest);
    return GoOnIf(true, repeat);
}

bool Matcher::GoOnFromLazy(const Step& repeat, int repetitionsLeft) {
    if (repetitionsLeft > 0)
        Push(Fallback::Kind::ExtendRepeat, step_, position_, repetitionsLeft);
    return GoOnIf(repeat.lookahead == 0 || subject_.At(position_) == repeat.lookahead, repeat);
}

// Runs before the first round of a counted loop and after each.
bool Matcher::ContinueLoop(const Step& loop) {
    const int rounds = registers_[Registers::Counter(loop.depth)];
    if (rounds < loop.min)
        return RunBody(loop);
    const bool roundWasEmpty =
        rounds > 0 && loop.group != 0 && registers_.CaptureLength(loop.group) == 0;
    if (loop.max == kUnbounded ? roundWasEmpty : rounds == loop.max)
        return LeaveLoop(loop);
    if (!IsNewState())
        return false;
    Push(loop.lazy ? Fallback::Kind::RunBody : Fallback::Kind::LeaveLoop, step_, position_);
    return loop.lazy ? LeaveLoop(loop) : RunBody(loop);
}

bool Matcher::RunBody(const Step& loop) {
    const int counter = Registers::Counter(loop.depth);
    Assign(counter, std::min(registers_[counter] + 1, CounterLimit(loop)));
    step_ = loop.other;
    return true;
}

bool Matcher::LeaveLoop(const Step& loop) {
    Assign(Registers::Counter(loop.depth), 0);
    return GoOnIf(true, loop);
}

bool Matcher::IsNewState() {
    if (work_ < rememberFrom_)
        return true;
    work_ += kStepsPerVisit;
    return visited_.Visit(plan_, step_, position_, subject_.End(), registers_);
}

void Matcher::Assign(int slot, int value) {
    if (registers_[slot] == value)
        return;
    Push(Fallback::Kind::Undo, slot, registers_[slot]);
    registers_[slot] = value;
}

void Matcher::Push(Fallback::Kind kind, int step, int position, int limit) {
    work_ += kStepsPerFallback;
    fallbacks_.push_back({kind, step, position, limit});
}

}  // namespace quillix::regex
