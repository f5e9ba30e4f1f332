#pragma once

#include <QByteArray>
#include <QString>

namespace quillix {

class TStream;

// Raises EReadError for a file of 2 GiB or more, which is not to be read whole.
void CheckFitsInMemory(const TStream& file, const QString& path);

// Raises EFOpenError, also for anything but a regular file, or EReadError.
QByteArray ReadWholeFile(const QString& path);

// Writes a temporary file, flushes it and moves it into place, so a failure leaves the old file
// whole. The old file's owner and mode stay, and a link to it stays a link. Raises EFCreateError.
void WriteFileAtomically(const QString& path, QByteArrayView content);

}  // namespace quillix
