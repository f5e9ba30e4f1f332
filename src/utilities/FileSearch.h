#pragma once

// Searches give the entries of each folder in name order (see FolderReader), depth first, and
// append them to what the array holds. Hidden means a leading dot. A link is a file, so no search
// descends through one.

#include <functional>

#include <QString>

#include "platform/FolderReader.h"
#include "utilities/StringsArray.h"

namespace quillix {

struct WalkOptions {
    bool includeSubfolders = false;
    bool includeHidden = false;
};

// Gets the path of an entry's folder, with its trailing delimiter, and the reader that is at it.
using EntryVisitor = std::function<void(const QString& folder, const FolderReader& entry)>;

// Visits files and folders, each folder before its content.
void WalkFolder(const QString& folder, WalkOptions options, const EntryVisitor& visit);

// What a search went through: the folders that it read, and their entries; the size of its mask
// and the steps of matching it (see TMask).
struct ScanCount {
    std::size_t folders = 0;
    std::size_t entries = 0;
    std::int64_t maskSize = 0;
    std::int64_t maskSteps = 0;
};

// The full paths of the files whose names match the mask; an empty one matches all.
ScanCount WideScanDir(const QString& folder, TStringsArray& files, bool includeSubfolders,
                      bool includeHiddenFiles, const QString& mask);
// The full paths of the sub-folders.
void WideScanDirFolders(const QString& folder, TStringsArray& folders, bool recursive,
                        bool includeHidden);

// The names of the immediate sub-folders that are not hidden.
void WideListSubfolders(const QString& folder, TStringsArray& names);
bool WideHasSubfolders(const QString& folder);

// The root and the mounted volumes that a user would browse, each with its trailing delimiter.
TStringsArray GetLogicalDriveList();

// The path is literal, and a dangling link exists.
bool WideFileOrFolderExists(const QString& path);

}  // namespace quillix
