#pragma once

#include <QByteArray>
#include <QString>

namespace quillix {

// Raises EFOpenError, also for anything but a regular file, or EReadError.
QByteArray ReadWholeFile(const QString& path);

// Writes a temporary file, flushes it and moves it into place, so a failure leaves the old file
// whole. The old file's permissions stay, and a link to it stays a link. Raises EFCreateError.
void WriteFileAtomically(const QString& path, QByteArrayView content);

}  // namespace quillix
