#include "script/runtime/machine/RunClock.h"

#include <time.h>

namespace quillix::script {

CoarseClock::time_point CoarseClock::now() noexcept {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return time_point(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
}

void RunClock::Start(Clock::duration limit) {
    limit_ = limit;
    deadline_ = Clock::now() + limit;
}

void RunClock::Check() {
    if (Expired())
        throw RunLimitReached{RunLimit::Time};
}

void RunClock::BeginWait() {
    waitStart_ = Clock::now();
}

void RunClock::EndWait() {
    deadline_ += Clock::now() - waitStart_;
}

}  // namespace quillix::script
