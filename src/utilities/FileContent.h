#pragma once

// Small operations on the bytes of a regular file. One that cannot be opened raises EFOpenError,
// unless something else is said.

#include <cstdint>
#include <limits>

#include <QByteArray>
#include <QString>

namespace quillix {

// Empty when reading fails. A file of 2 GiB or more raises EReadError.
QByteArray FileReadContent(const QString& fileName);
// Creates the file or overwrites it in place. Raises EFCreateError, also for anything but a regular
// file; a write that fails part way leaves the file cut short.
void FileWriteContent(const QString& fileName, const QByteArray& content);

// What a reading by lines went through: the lines that it reached and their bytes, line breaks
// included. A file that grows while it is read is read on as it grows.
struct LinesRead {
    std::int64_t lines = 0;
    std::int64_t bytes = 0;
};

// Lines count from 1 and end at CR LF or LF. A line that is not there is empty. Each reads from
// the start only as far as it must, and `read`, when given, gets how far that was.
// A line longer than `longest` comes back cut after longest + 1 bytes.
QByteArray FileReadLine(const QString& fileName, int lineNumber, LinesRead* read = nullptr,
                        qsizetype longest = std::numeric_limits<qsizetype>::max() - 1);
int FileCountLines(const QString& fileName, LinesRead* read = nullptr);

// These two raise EInOutError.
// The offset of the first occurrence, ignoring ASCII case; -1 when the text is absent or empty.
qint64 FindTextInFile(const QByteArray& text, const QString& fileName);
// Appends the bytes from `offset` on, until `bytes` holds `maxLength` or the file ends.
void ReadFileChunk(const QString& fileName, qint64 offset, qint64 maxLength, QByteArray& bytes);

// Deletes a file or link, read-only or not.
bool WideDeleteFileForce(const QString& fileName);

}  // namespace quillix
