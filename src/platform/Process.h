#pragma once

#include <limits>
#include <optional>

#include <QByteArray>
#include <QStringList>

// Starts other programs, never through a shell. A command is the program, found on PATH, and then
// its arguments, which reach it byte for byte as file names do; QProcess could not pass those.
// A program that a signal ends has the exit code 128 plus the signal's number.

namespace quillix {

// The bytes that a program may be given in all, as the system counts them: each word with its end
// and its place in the list, and the environment. A command that needs more cannot start.
qsizetype ArgumentSpace();
inline constexpr qsizetype kArgumentOverhead =
    1 + qsizetype{sizeof(char*)};  // a word's end and its place

// Does not wait. False when it could not be started.
bool StartProgram(const QStringList& command);

// The exit code; nothing when it could not be started.
std::optional<int> RunProgram(const QStringList& command);

enum class Captured { Output, OutputAndErrors };

// As RunProgram, and collects what the program prints. Errors that are not captured are dropped.
// A program that prints more than `maxOutput` bytes is killed, and `output` is then longer too.
std::optional<int> RunProgram(const QStringList& command, Captured captured, QByteArray& output,
                              qsizetype maxOutput = std::numeric_limits<qsizetype>::max());

}  // namespace quillix
