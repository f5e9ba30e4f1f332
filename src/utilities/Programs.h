#pragma once

#include <cstdint>
#include <limits>

#include <QByteArray>

// Other programs, as scripts start them. A command line is split as SplitCommandLine does it, and
// no shell sees it.

namespace quillix {

inline constexpr std::uint32_t kProgramNotStarted = 0xFFFFFFFF;

// What splitting a command line went through: a line whose words would not fit in what the system
// lets a program be given is split no further, and the program is not started.
struct CommandLineWork {
    qsizetype bytes = 0;
    qsizetype words = 0;
};

// The exit code, or 0 without waiting.
std::uint32_t ExecuteProgram(const QByteArray& command, bool waitForProgram,
                             CommandLineWork* work = nullptr);

// The exit code. `output` gets the program's output and errors as they came. The program is
// killed once they exceed `maxOutput` bytes.
std::uint32_t ExecConsoleApp(const QByteArray& commandLine, QByteArray& output,
                             qsizetype maxOutput = std::numeric_limits<qsizetype>::max(),
                             CommandLineWork* work = nullptr);

}  // namespace quillix
