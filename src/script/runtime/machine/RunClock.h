#pragma once

#include <chrono>

#include "platform/Interruption.h"
#include "script/runtime/ScriptStatus.h"

namespace quillix::script {

// Ends the run where it is. No try statement sees it, since its parts would need more.
struct RunLimitReached {
    RunLimit limit;
};

// The system's monotonic clock as the kernel last stored it: reading it takes a few nanoseconds,
// so that it can be read after every call of a routine, and it is a few milliseconds behind at
// most.
struct CoarseClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<CoarseClock>;
    static constexpr bool is_steady = true;
    static time_point now() noexcept;
};

// The time that a run takes, but for its waits, against the limit. It stands behind the count of
// work, for whatever the count prices below its cost: every slice of work asks it, and so does the
// return of every routine and library call, since one call may take any time; so do the loops of
// the routines that a run calls, while the run has it set for its thread.
class RunClock final : public InterruptionCheck {
public:
    using Clock = CoarseClock;

    void Start(Clock::duration limit);
    Clock::duration Limit() const { return limit_; }

    bool Expired() const { return Clock::now() > deadline_; }
    // Throws RunLimitReached once the run has taken longer than its limit.
    void Check() override;
    void BeginWait() override;
    void EndWait() override;

private:
    Clock::duration limit_{};
    Clock::time_point deadline_;  // put off by each wait
    Clock::time_point waitStart_;
};

}  // namespace quillix::script
