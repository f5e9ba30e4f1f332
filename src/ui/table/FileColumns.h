#pragma once

#include <array>

#include <QString>

namespace quillix {

class TRenFile;

// The columns of the file table. Their numbers are stored in the settings file.
enum FileColumn : int {
    kStateColumn,
    kPathColumn,
    kFolderColumn,
    kNameColumn,
    kNewNameColumn,
    kSizeColumn,
    kCreatedColumn,
    kModifiedColumn,
    kExtensionColumn,
    kNameDigitsColumn,
    kPathDigitsColumn,
    kNameLengthColumn,
    kNewNameLengthColumn,
    kFileColumnCount,
};

struct FileColumnInfo {
    const char* caption;
    bool rightAligned;
    bool shownAtFirst;
    QString (*text)(const TRenFile&);
    // Negative, zero or positive.
    int (*compare)(const TRenFile&, const TRenFile&);
};

extern const std::array<FileColumnInfo, kFileColumnCount> kFileColumns;

}  // namespace quillix
