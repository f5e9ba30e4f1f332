#include "utilities/FileSearch.h"

#include <algorithm>
#include <array>
#include <optional>

#include <QStorageInfo>

#include "platform/FileSystem.h"
#include "platform/Interruption.h"
#include "platform/Mask.h"
#include "unicode/runtime/WideFileSystem.h"
#include "unicode/runtime/WidePaths.h"

namespace quillix {

namespace {

// Mounts below these serve the system, except for the removable media.
constexpr std::array<QStringView, 9> kSystemFolders{
    u"/boot/", u"/dev/", u"/etc/", u"/proc/", u"/run/", u"/snap/", u"/sys/", u"/usr/", u"/var/"};
constexpr QStringView kRemovableMedia = u"/run/media/";

bool IsForUsers(const QString& mountPoint) {
    const auto holdsIt = [&](QStringView folder) { return mountPoint.startsWith(folder); };
    return holdsIt(kRemovableMedia) ||
           std::none_of(kSystemFolders.begin(), kSystemFolders.end(), holdsIt);
}

bool IsVisibleFolder(const FolderReader& entry) {
    return !entry.IsHidden() && entry.IsFolder();
}

}  // namespace

void WalkFolder(const QString& folder, WalkOptions options, const EntryVisitor& visit) {
    const QString path = WideIncludeTrailingBackslash(folder);
    for (FolderReader entry(path); entry.Next();) {
        if (entry.IsHidden() && !options.includeHidden)
            continue;
        visit(path, entry);
        if (options.includeSubfolders && entry.IsFolder())
            WalkFolder(path + entry.Name(), options, visit);
    }
}

ScanCount WideScanDir(const QString& folder, TStringsArray& files, bool includeSubfolders,
                      bool includeHiddenFiles, const QString& mask) {
    ScanCount count{.folders = 1};
    std::optional<TMask> pattern;
    if (!mask.isEmpty() && mask != u"*" && mask != u"*.*") {
        pattern.emplace(mask);
        count.maskSize = pattern->Size();
    }
    InterruptionPoll poll;
    WalkFolder(folder, {includeSubfolders, includeHiddenFiles},
               [&](const QString& path, const FolderReader& entry) {
                   ++count.entries;
                   if (entry.IsFolder()) {
                       count.folders += includeSubfolders;
                       return;
                   }
                   const QString name = entry.Name();
                   std::int64_t steps = 0;
                   if (!pattern || pattern->Matches(name, &steps))
                       files.append(path + name);
                   count.maskSteps += steps;
                   poll.Step(TMask::kStepsPerEntry + steps);
               });
    return count;
}

void WideScanDirFolders(const QString& folder, TStringsArray& folders, bool recursive,
                        bool includeHidden) {
    WalkFolder(folder, {recursive, includeHidden},
               [&](const QString& path, const FolderReader& entry) {
                   if (entry.IsFolder())
                       folders.append(path + entry.Name());
               });
}

void WideListSubfolders(const QString& folder, TStringsArray& names) {
    for (FolderReader entry(WideIncludeTrailingBackslash(folder)); entry.Next();) {
        if (IsVisibleFolder(entry))
            names.append(entry.Name());
    }
}

bool WideHasSubfolders(const QString& folder) {
    for (FolderReader entry(WideIncludeTrailingBackslash(folder)); entry.Next();) {
        if (IsVisibleFolder(entry))
            return true;
    }
    return false;
}

TStringsArray GetLogicalDriveList() {
    TStringsArray drives{QString(kPathDelimiter)};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = WideIncludeTrailingBackslash(volume.rootPath());
        if (IsForUsers(root) && !drives.contains(root) && WideDirectoryExists(root))
            drives.append(root);
    }
    return drives;
}

bool WideFileOrFolderExists(const QString& path) {
    return EntryExists(path);
}

}  // namespace quillix
