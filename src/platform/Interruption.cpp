#include "platform/Interruption.h"

#include <utility>

namespace quillix {
namespace {

thread_local InterruptionCheck* threadCheck = nullptr;
thread_local bool waiting = false;

}  // namespace

InterruptionScope::InterruptionScope(InterruptionCheck& check)
    : outer_(std::exchange(threadCheck, &check)) {}

InterruptionScope::~InterruptionScope() {
    threadCheck = outer_;
}

void CheckInterruption() {
    if (threadCheck && !waiting)
        threadCheck->Check();
}

WaitScope::WaitScope() : check_(waiting ? nullptr : threadCheck) {
    if (check_) {
        waiting = true;
        check_->BeginWait();
    }
}

WaitScope::~WaitScope() {
    if (check_) {
        check_->EndWait();
        waiting = false;
    }
}

}  // namespace quillix
