#pragma once

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <optional>

#include <QByteArray>
#include <QString>

#include "platform/FileDescriptor.h"

// Questions about entries on disk. Paths are literal, and a failure leaves its reason in errno.

namespace quillix {

enum class EntryKind : std::uint8_t { File, Folder, Link, Other };

struct EntryStatus {
    EntryKind kind = EntryKind::Other;
    mode_t permissions = 0;
    std::int64_t size = 0;  // 0 for a folder
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint32_t linkCount = 0;
    uid_t owner = 0;
    gid_t group = 0;
    std::timespec created{};  // the modification time, where no birth time is kept
    std::timespec accessed{};
    std::timespec modified{};

    bool IsSameFile(const EntryStatus& other) const {
        return device == other.device && inode == other.inode;
    }

    bool HasSameSizeAndTime(const EntryStatus& other) const {
        return size == other.size && modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec;
    }
};

// The bytes that name a path to the kernel. A path that has none (see EncodeFileName) becomes the
// empty path, at which every call finds nothing and can create nothing.
QByteArray NativePath(QStringView path);

// The entry itself: a symbolic link is not followed.
std::optional<EntryStatus> StatEntry(const QString& path);
// What the path leads to.
std::optional<EntryStatus> StatTarget(const QString& path);
std::optional<EntryStatus> StatOpenFile(int file);
// The primitive behind these: `name` is relative to the open `folder`; `flags` are AT_ flags.
std::optional<EntryStatus> StatAt(int folder, const char* name, int flags);

// A dangling link exists.
bool EntryExists(const QString& path);

// Whether two paths reach one directory entry: through "." or "..", a linked folder, or another
// spelling on a file system that ignores case. Two hard links are two entries.
bool IsSameEntry(const QString& first, const QString& second);
// Whether two paths to one file are certain to be two links. That is more than !IsSameEntry: a
// file system can know further spellings of a name, such as with its accents composed.
bool AreSeparateLinks(const QString& first, const QString& second);

// open(2) with these flags, for regular files only: a pipe or a device is refused, not waited for.
FileDescriptor OpenRegularFile(const QString& path, int flags);

// The path without links, "." and ".."; empty when it leads nowhere.
QString CanonicalPath(const QString& path);
// As CanonicalPath, but the last component stays as it is and need not exist.
QString CanonicalEntryPath(const QString& path);
// Empty when the current folder has been removed.
QString CurrentFolder();
// The running program's file. Raises EOSError.
QString ProgramPath();

// What precedes the last component, with its delimiter; "./" for a bare name.
QString FolderOf(const QString& path);

// Deletes the file, then the folders that it leaves empty, up to `base`, which stays. Raises
// EInOutError when the file cannot be deleted.
void DeleteFileAndEmptyFolders(const QString& path, const QString& base);

// The last component.
inline QStringView NameOf(QStringView path) {
    return path.sliced(path.lastIndexOf(u'/') + 1);
}

}  // namespace quillix
