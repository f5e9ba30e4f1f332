#include "platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <climits>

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

QStringView NameOf(QStringView path) {
    return path.sliced(path.lastIndexOf(u'/') + 1);
}

bool ListsBoth(const QString& folder, const QByteArray& first, const QByteArray& second) {
    int found = 0;
    for (FolderReader reader(folder); found < 2 && reader.Next();) {
        const QByteArray name = NativePath(reader.Name());
        found += name == first || name == second;
    }
    return found == 2;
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
    if (!b || !a->IsSameFile(*b))
        return false;
    if (a->kind == EntryKind::Folder)
        return true;

    // One file, but perhaps under two names. The link count cannot tell: some file systems fake it.
    const auto folderA = StatTarget(FolderOf(first));
    const auto folderB = StatTarget(FolderOf(second));
    if (!folderA || !folderB || !folderA->IsSameFile(*folderB))
        return false;
    const QByteArray nameA = NativePath(NameOf(first));
    const QByteArray nameB = NativePath(NameOf(second));
    if (nameA == nameB)
        return true;
    if (NameOf(first).compare(NameOf(second), Qt::CaseInsensitive) != 0)
        return false;
    return a->linkCount == 1 || !ListsBoth(FolderOf(first), nameA, nameB);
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

}  // namespace quillix
