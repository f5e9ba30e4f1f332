#include "script/runtime/machine/RunClock.h"

namespace quillix::script {

void RunClock::Start(Clock::duration limit) {
    limit_ = limit;
    deadline_ = Clock::now() + limit;
}

void RunClock::Check() {
    if (Clock::now() > deadline_)
        throw RunLimitReached{RunLimit::Time};
}

void RunClock::BeginWait() {
    waitStart_ = Clock::now();
}

void RunClock::EndWait() {
    deadline_ += Clock::now() - waitStart_;
}

}  // namespace quillix::script
