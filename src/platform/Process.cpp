#include "platform/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <thread>
#include <vector>

#include <QScopeGuard>

#include "platform/FileDescriptor.h"
#include "platform/FileName.h"
#include "platform/Interruption.h"

namespace quillix {
namespace {

constexpr int kInherited = -1;
constexpr int kSignalExitBase = 128;
constexpr int kExitCheckIntervalMs = 50;

std::optional<pid_t> Spawn(const QStringList& command, int output = kInherited,
                           Captured captured = Captured::Output) {
    std::vector<QByteArray> words;
    InterruptionPoll poll;
    for (const QString& word : command) {
        poll.Step(word.size() + kArgumentOverhead);
        if (!IsEncodableFileName(word))
            return std::nullopt;
        words.push_back(EncodeFileName(word).value_or(""));
    }
    std::vector<char*> argv(words.size() + 1);
    std::transform(words.begin(), words.end(), argv.begin(),
                   [](auto& word) { return word.data(); });

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    const auto release = qScopeGuard([&] { posix_spawn_file_actions_destroy(&files); });
    // A program that reads its input finds the end, instead of waiting for a terminal.
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (output != kInherited) {
        posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
        if (captured == Captured::OutputAndErrors)
            posix_spawn_file_actions_adddup2(&files, output, STDERR_FILENO);
        else
            posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }

    pid_t child = 0;
    if (!argv[0] || posix_spawnp(&child, argv[0], &files, nullptr, argv.data(), environ) != 0)
        return std::nullopt;
    return child;
}

std::optional<int> ExitCodeOf(pid_t child) {
    int status = 0;
    const WaitScope waiting;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return std::nullopt;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : kSignalExitBase + WTERMSIG(status);
}

bool HasEnded(pid_t child) {
    siginfo_t info{};
    return waitid(P_PID, child, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == child;
}

// Reads what the pipe holds now. False once every writer has closed it, or `output` has
// grown beyond `maxOutput`.
bool Drain(int pipe, QByteArray& output, qsizetype maxOutput) {
    char block[16384];
    ssize_t count = 0;
    while ((count = read(pipe, block, sizeof block)) > 0) {
        output.append(block, count);
        if (output.size() > maxOutput)
            return false;
        CheckInterruption();
    }
    return count < 0 && (errno == EAGAIN || errno == EINTR);
}

}  // namespace

qsizetype ArgumentSpace() {
    const long space = sysconf(_SC_ARG_MAX);
    return space > 0 ? space : _POSIX_ARG_MAX;
}

bool StartProgram(const QStringList& command) {
    const auto child = Spawn(command);
    if (child)
        std::thread(ExitCodeOf, *child).detach();  // leaves no zombie
    return child.has_value();
}

std::optional<int> RunProgram(const QStringList& command) {
    const auto child = Spawn(command);
    return child ? ExitCodeOf(*child) : std::nullopt;
}

std::optional<int> RunProgram(const QStringList& command, Captured captured, QByteArray& output,
                              qsizetype maxOutput) {
    output.clear();
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return std::nullopt;
    const FileDescriptor readEnd(ends[0]);
    const auto child = Spawn(command, FileDescriptor(ends[1]).Get(), captured);
    if (!child)
        return std::nullopt;

    // Taking the output in is work of the caller's; only poll waits. Where the caller's check ends
    // the work, the program goes too, so that nothing is left running that nobody reads, and no
    // zombie either.
    auto abandon = qScopeGuard([&] {
        kill(*child, SIGKILL);
        ExitCodeOf(*child);
    });
    // The pipe can outlive the child, in a program that it left running: so watch both.
    fcntl(readEnd.Get(), F_SETFL, O_NONBLOCK);
    for (;;) {
        const bool ended = HasEnded(*child);
        if (!Drain(readEnd.Get(), output, maxOutput) || ended)
            break;
        pollfd readable{readEnd.Get(), POLLIN, 0};
        const WaitScope waiting;
        poll(&readable, 1, kExitCheckIntervalMs);
    }
    abandon.dismiss();
    if (output.size() > maxOutput)
        kill(*child, SIGKILL);
    return ExitCodeOf(*child);
}

}  // namespace quillix
