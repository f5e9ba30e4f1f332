#pragma once

// The size and the local times of an entry itself: a link is not followed.

#include <ctime>
#include <limits>
#include <optional>

#include <QString>

#include "platform/DateTime.h"

namespace quillix {

// Shows as the zero date and sorts before every real time.
inline constexpr TDateTime kUnknownFileTime = std::numeric_limits<TDateTime>::denorm_min();

struct FileTimes {
    TDateTime created = 0;
    TDateTime lastAccess = 0;
    TDateTime modified = 0;
};

// kUnknownFileTime for a moment outside the calendar.
TDateTime FileTimeToLocalDateTime(const std::timespec& fileTime);

std::optional<FileTimes> GetFileTimes(const QString& fileName);
// 0 when nothing is there.
TDateTime FileTimeCreated(const QString& fileName);
TDateTime FileTimeModified(const QString& fileName);

// -1 when nothing is there.
qint64 WideFileSize(const QString& fileName);
// 0 when nothing is there.
qint64 GetFileSize64(const QString& fileName);

}  // namespace quillix
