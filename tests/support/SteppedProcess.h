#pragma once

#include <sys/types.h>

#include <functional>

namespace quillix::test {

// Runs an action in a child process that advances one system call at a time, so that a test can
// kill it, or change the disk under it, at an exact point. Destruction sends SIGKILL.
class SteppedProcess {
public:
    explicit SteppedProcess(const std::function<bool()>& action);
    ~SteppedProcess();
    SteppedProcess(const SteppedProcess&) = delete;
    SteppedProcess& operator=(const SteppedProcess&) = delete;

    // These stop just before a system call, and return false when the action has ended first.
    bool Step();
    bool AdvanceTo(long callNumber);

    // Lets the action end, and returns its result.
    bool Finish();

private:
    void Wait();

    pid_t child_;
    int status_ = 0;
    long nextCall_ = -1;
};

}  // namespace quillix::test
