#pragma once

#include <cstdint>
#include <limits>

#include <QByteArray>

// Other programs, as scripts start them. A command line is split as SplitCommandLine does it, and
// no shell sees it.

namespace quillix {

inline constexpr std::uint32_t kProgramNotStarted = 0xFFFFFFFF;

// The exit code, or 0 without waiting.
std::uint32_t ExecuteProgram(const QByteArray& command, bool waitForProgram);

// The exit code. `output` gets the program's output and errors as they came. The program is
// killed once they exceed `maxOutput` bytes.
std::uint32_t ExecConsoleApp(const QByteArray& commandLine, QByteArray& output,
                             qsizetype maxOutput = std::numeric_limits<qsizetype>::max());

}  // namespace quillix
