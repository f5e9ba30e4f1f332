#pragma once

#include <cstdint>
#include <system_error>

#include <QString>

// The only code that moves the user's files. Whatever fails, and wherever the process is killed,
// the file is whole under its old name or its new one. The one exception is a change of case alone
// on a file system that ignores case: that takes two steps, and between them the file is whole
// under the start of its name followed by ".quillix-". An empty error code means success.

namespace quillix {

// Moves a file, folder or link, and never replaces anything: a taken target gives EEXIST. A move
// onto the entry itself succeeds. To another file system a file or link is copied with its mode
// and times, flushed and only then removed, and a folder gives EXDEV. `copied`, when given, gets
// the bytes that it copied, whether the move succeeded or not. Where the thread's interruption
// check ends the copy (see Interruption.h), its exception leaves everything as a failure does.
[[nodiscard]] std::error_code MoveEntry(const QString& from, const QString& to,
                                        std::int64_t* copied = nullptr);

// As MoveEntry, but takes the place of a file or link at the target in one step, so the target
// survives a failure. A folder is never replaced.
[[nodiscard]] std::error_code ReplaceEntry(const QString& from, const QString& to);

enum class IfExists { Fail, Replace };

// Copies a regular file with its mode and times. The copy appears whole or not at all.
[[nodiscard]] std::error_code CopyRegularFile(const QString& from, const QString& to,
                                              IfExists ifExists);

}  // namespace quillix
