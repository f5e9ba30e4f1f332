#include "support/SteppedProcess.h"

#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace quillix::test {
namespace {

// An exception must not reach the child's copy of the test runner.
[[noreturn]] void RunTraced(const std::function<bool()>& action) noexcept {
    const bool traced = ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 && raise(SIGSTOP) == 0;
    _exit(traced && action() ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace

SteppedProcess::SteppedProcess(const std::function<bool()>& action) : child_(fork()) {
    if (child_ < 0)
        throw std::runtime_error("fork");
    if (child_ == 0)
        RunTraced(action);
    Wait();
    if (ptrace(PTRACE_SETOPTIONS, child_, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) != 0)
        throw std::runtime_error("ptrace");
}

SteppedProcess::~SteppedProcess() {
    if (WIFSTOPPED(status_) && kill(child_, SIGKILL) == 0)
        waitpid(child_, nullptr, 0);
}

bool SteppedProcess::AdvanceTo(long callNumber) {
    while (Step()) {
        if (nextCall_ == callNumber)
            return true;
    }
    return false;
}

bool SteppedProcess::Finish() {
    while (Step()) {
    }
    return WIFEXITED(status_) && WEXITSTATUS(status_) == EXIT_SUCCESS;
}

bool SteppedProcess::Step() {
    for (long signal = 0; WIFSTOPPED(status_);) {
        ptrace(PTRACE_SYSCALL, child_, nullptr, signal);
        Wait();
        __ptrace_syscall_info stop{};
        if (WIFSTOPPED(status_))
            ptrace(PTRACE_GET_SYSCALL_INFO, child_, sizeof stop, &stop);
        if (stop.op == PTRACE_SYSCALL_INFO_ENTRY) {
            nextCall_ = static_cast<long>(stop.entry.nr);
            return true;
        }
        // A stop outside any system call is a signal, which the child is to get.
        signal = stop.op == PTRACE_SYSCALL_INFO_NONE ? WSTOPSIG(status_) : 0;
    }
    return false;
}

void SteppedProcess::Wait() {
    if (waitpid(child_, &status_, 0) != child_)
        throw std::runtime_error("waitpid");
}

}  // namespace quillix::test
