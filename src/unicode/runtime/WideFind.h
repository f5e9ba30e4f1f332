#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "platform/FolderReader.h"
#include "platform/Mask.h"
#include "unicode/runtime/WideFileSystem.h"

// Searches with "*" and "?" in the last component of a path, in name order. To list a folder,
// FolderReader is quicker; to ask about one literal path, use StatEntry.

namespace quillix {

inline constexpr int kErrorNoMoreFiles = 18;

struct TSearchRecW {
    struct Search {
        FolderReader folder;
        TMask pattern;
    };

    std::int32_t Time = 0;  // of the last write, local, packed as a DOS date and time
    std::int64_t Size = 0;
    int Attr = 0;
    QString Name;
    int ExcludeAttr = 0;
    std::optional<Search> FindHandle;
    std::size_t EntriesRead = 0;  // by the last WideFindFirst
    EntryStatus FindData;
};

// These return 0, kErrorNoMoreFiles or an errno value. Hidden entries and folders are found only
// when `attributes` has their bits; "." and ".." are never listed.
int WideFindFirst(const QString& path, int attributes, TSearchRecW& found);
int WideFindNext(TSearchRecW& found);
void WideFindClose(TSearchRecW& found);

// WideFileExists with wildcards, as scripts have it. `entriesRead`, when given, gets the number of
// entries of the folder that it listed.
bool WideMatchingFileExists(const QString& pattern, std::size_t* entriesRead = nullptr);

}  // namespace quillix
