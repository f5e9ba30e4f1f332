#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "platform/FolderReader.h"
#include "platform/Interruption.h"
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
        InterruptionPoll poll;
    };

    std::int32_t Time = 0;  // of the last write, local, packed as a DOS date and time
    std::int64_t Size = 0;
    int Attr = 0;
    QString Name;
    int ExcludeAttr = 0;
    std::optional<Search> FindHandle;
    std::size_t EntriesRead = 0;  // by the last WideFindFirst
    std::int64_t MaskSize = 0;    // of the pattern of the last WideFindFirst (see TMask)
    std::int64_t MatchSteps = 0;  // since the last WideFindFirst
    EntryStatus FindData;
};

// These return 0, kErrorNoMoreFiles or an errno value. Hidden entries and folders are found only
// when `attributes` has their bits; "." and ".." are never listed.
int WideFindFirst(const QString& path, int attributes, TSearchRecW& found);
int WideFindNext(TSearchRecW& found);
void WideFindClose(TSearchRecW& found);

// What a search with wildcards went through: the entries of the folder that it listed, the size
// of its pattern and the steps of matching it.
struct MatchCount {
    std::size_t entries = 0;
    std::int64_t patternSize = 0;
    std::int64_t steps = 0;
};

// WideFileExists with wildcards, as scripts have it. `count`, when given, gets what it went
// through.
bool WideMatchingFileExists(const QString& pattern, MatchCount* count = nullptr);

}  // namespace quillix
