#include "utilities/FileTimes.h"

#include <algorithm>

#include "platform/FileSystem.h"

namespace quillix {

TDateTime FileTimeToLocalDateTime(const std::timespec& fileTime) {
    return ToLocalDateTime(fileTime).value_or(kUnknownFileTime);
}

std::optional<FileTimes> GetFileTimes(const QString& fileName) {
    const auto status = StatEntry(fileName);
    if (!status)
        return std::nullopt;
    return FileTimes{FileTimeToLocalDateTime(status->created),
                     FileTimeToLocalDateTime(status->accessed),
                     FileTimeToLocalDateTime(status->modified)};
}

TDateTime FileTimeCreated(const QString& fileName) {
    const auto status = StatEntry(fileName);
    return status ? FileTimeToLocalDateTime(status->created) : 0;
}

TDateTime FileTimeModified(const QString& fileName) {
    const auto status = StatEntry(fileName);
    return status ? FileTimeToLocalDateTime(status->modified) : 0;
}

qint64 WideFileSize(const QString& fileName) {
    const auto status = StatEntry(fileName);
    return status ? status->size : -1;
}

qint64 GetFileSize64(const QString& fileName) {
    return std::max<qint64>(WideFileSize(fileName), 0);
}

}  // namespace quillix
