#pragma once

// Lets the owner of a long piece of work on this thread cut it short, however deep the loop that it
// has reached. The owner sets a check for as long as the work runs (InterruptionScope); the loops
// below that go over outside data or long texts poll it (InterruptionPoll), and the check ends the
// work by throwing an exception of its own. Time that the work spends waiting on purpose, as in a
// sleep or for another program, is told to the check (WaitScope), so that it can leave it out.
//
// The check belongs to the thread rather than to the parameter lists: the loops that poll it lie in
// routines that many callers share and that say only what they compute, and a caller that sets no
// check pays one test of a pointer. It is not state of the program: a scope sets it and puts the
// one before it back, so it lives exactly as long as the work that it watches.

#include <cstdint>

namespace quillix {

class InterruptionCheck {
public:
    // Throws to end the work.
    virtual void Check() = 0;
    // Calls come in pairs, and pairs do not nest.
    virtual void BeginWait() = 0;
    virtual void EndWait() = 0;

protected:
    ~InterruptionCheck() = default;
};

class InterruptionScope {
public:
    explicit InterruptionScope(InterruptionCheck& check);
    ~InterruptionScope();
    InterruptionScope(const InterruptionScope&) = delete;
    InterruptionScope& operator=(const InterruptionScope&) = delete;

private:
    InterruptionCheck* outer_;
};

// Asks the thread's check, when there is one.
void CheckInterruption();

// For a loop whose steps are short: asks the check once every so many steps, so that polling costs
// a subtraction a step.
class InterruptionPoll {
public:
    void Step(std::int64_t steps = 1) {
        if ((left_ -= steps) <= 0) [[unlikely]] {
            left_ = kInterval;
            CheckInterruption();
        }
    }

private:
    static constexpr std::int64_t kInterval = 1 << 14;
    std::int64_t left_ = kInterval;
};

// The time until it goes out of scope is a wait. Scopes inside a wait count for nothing more.
class WaitScope {
public:
    WaitScope();
    ~WaitScope();
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;

private:
    InterruptionCheck* check_;
};

}  // namespace quillix
