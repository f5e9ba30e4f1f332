#include "platform/FileSystem.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "platform/Exception.h"
#include "platform/FileName.h"
#include "platform/FolderReader.h"
#include "platform/SystemError.h"

namespace quillix {
namespace {

EntryKind KindOf(mode_t mode) {
    return S_ISREG(mode)   ? EntryKind::File
           : S_ISDIR(mode) ? EntryKind::Folder
           : S_ISLNK(mode) ? EntryKind::Link
                           : EntryKind::Other;
}

std::timespec ToTimespec(const statx_timestamp& time) {
    return {time.tv_sec, time.tv_nsec};
}

bool AreInOneFolder(const QString& first, const QString& second) {
    const auto a = StatTarget(FolderOf(first));
    const auto b = StatTarget(FolderOf(second));
    return a && b && a->IsSameFile(*b);
}

// Of two paths into one folder. Nothing when it cannot be listed.
std::optional<bool> AreBothListed(const QString& first, const QString& second) {
    FolderReader reader(FolderOf(first));
    if (!reader.IsOpen())
        return std::nullopt;
    const QByteArray names[] = {NativePath(NameOf(first)), NativePath(NameOf(second))};
    int found = 0;
    while (found < 2 && reader.Next()) {
        const QByteArray name = NativePath(reader.Name());
        found += name == names[0] || name == names[1];
    }
    return found == 2;
}

// These file systems may make up an inode number for each spelling under which an entry is sought.
bool MayInventInodes(const QString& folder) {
    struct statfs system {};
    return statfs(NativePath(folder), &system) == 0 &&
           (system.f_type == FUSE_SUPER_MAGIC || system.f_type == CIFS_SUPER_MAGIC ||
            system.f_type == SMB2_SUPER_MAGIC);
}

bool IsRegular(const std::optional<EntryStatus>& status) {
    if (status && status->kind != EntryKind::File)
        errno = status->kind == EntryKind::Folder ? EISDIR : EINVAL;
    return status && status->kind == EntryKind::File;
}

}  // namespace

QByteArray NativePath(QStringView path) {
    return EncodeFileName(path).value_or(QByteArray());
}

std::optional<EntryStatus> StatAt(int folder, const char* name, int flags) {
    struct statx raw;
    if (statx(folder, name, flags | AT_NO_AUTOMOUNT, STATX_BASIC_STATS | STATX_BTIME, &raw) != 0)
        return std::nullopt;
    const bool hasBirthTime = (raw.stx_mask & STATX_BTIME) && raw.stx_btime.tv_sec != 0;
    return EntryStatus{
        .kind = KindOf(raw.stx_mode),
        .permissions = static_cast<mode_t>(raw.stx_mode & ALLPERMS),
        .size = S_ISDIR(raw.stx_mode) ? 0 : static_cast<std::int64_t>(raw.stx_size),
        .device = makedev(raw.stx_dev_major, raw.stx_dev_minor),
        .inode = raw.stx_ino,
        .linkCount = raw.stx_nlink,
        .owner = raw.stx_uid,
        .group = raw.stx_gid,
        .created = ToTimespec(hasBirthTime ? raw.stx_btime : raw.stx_mtime),
        .accessed = ToTimespec(raw.stx_atime),
        .modified = ToTimespec(raw.stx_mtime),
    };
}

std::optional<EntryStatus> StatEntry(const QString& path) {
    return StatAt(AT_FDCWD, NativePath(path), AT_SYMLINK_NOFOLLOW);
}

std::optional<EntryStatus> StatTarget(const QString& path) {
    return StatAt(AT_FDCWD, NativePath(path), 0);
}

std::optional<EntryStatus> StatOpenFile(int file) {
    return StatAt(file, "", AT_EMPTY_PATH);
}

bool EntryExists(const QString& path) {
    return StatEntry(path).has_value();
}

bool IsSameEntry(const QString& first, const QString& second) {
    const auto a = StatEntry(first);
    if (!a || first == second)
        return a.has_value();
    const auto b = StatEntry(second);
    if (!b || !(a->IsSameFile(*b) || a->HasSameSizeAndTime(*b)))
        return false;
    if (NativePath(NameOf(first)) == NativePath(NameOf(second)))
        return AreInOneFolder(first, second);
    if (NameOf(first).compare(NameOf(second), Qt::CaseInsensitive) != 0 ||
        !AreInOneFolder(first, second))
        return false;

    // Two spellings of one name, or two names? Only a listing can tell for sure, but that is slow.
    if (a->IsSameFile(*b) && (a->kind == EntryKind::Folder || a->linkCount == 1))
        return true;
    return (a->IsSameFile(*b) || MayInventInodes(FolderOf(first))) &&
           !AreBothListed(first, second).value_or(true);
}

bool AreSeparateLinks(const QString& first, const QString& second) {
    // The link count alone cannot tell: some file systems fake it.
    const auto status = StatEntry(first);
    return status && status->linkCount > 1 &&
           (!AreInOneFolder(first, second) || AreBothListed(first, second).value_or(false));
}

FileDescriptor OpenRegularFile(const QString& path, int flags) {
    // Asked before, because merely opening a device can disturb it, and after, because the entry
    // can be swapped in between.
    if (const auto status = StatTarget(path); status && !IsRegular(status))
        return {};
    FileDescriptor file(
        open(NativePath(path), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, DEFFILEMODE));
    if (!file || !IsRegular(StatOpenFile(file.Get())))
        return {};
    return file;
}

QString CanonicalPath(const QString& path) {
    char resolved[PATH_MAX];
    return realpath(NativePath(path), resolved) ? DecodeFileName(&resolved[0]) : QString();
}

QString CanonicalEntryPath(const QString& path) {
    QString result = CanonicalPath(FolderOf(path));
    if (result.isEmpty())
        return {};
    if (!result.endsWith(u'/'))
        result += u'/';
    return result.append(NameOf(path));
}

QString CurrentFolder() {
    return CanonicalPath(QStringLiteral("."));
}

QString ProgramPath() {
    // Remembered, because the link changes when the file is replaced while the program runs.
    static const QString path = [] {
        QString resolved = CanonicalPath(QStringLiteral("/proc/self/exe"));
        if (resolved.isEmpty())
            RaiseLastOSError();
        return resolved;
    }();
    return path;
}

QString FolderOf(const QString& path) {
    const qsizetype length = path.lastIndexOf(u'/') + 1;
    return length > 0 ? path.first(length) : QStringLiteral("./");
}

void DeleteFileAndEmptyFolders(const QString& path, const QString& base) {
    if (unlink(NativePath(path)) != 0) {
        const QString reason = SysErrorMessage(errno);
        throw EInOutError("Cannot delete file \"" + path + "\". " + reason);
    }
    for (QString folder = FolderOf(path); folder.size() > base.size() && folder.startsWith(base);
         folder = FolderOf(folder.chopped(1))) {
        if (rmdir(NativePath(folder.chopped(1))) != 0)
            break;
    }
}

}  // namespace quillix
