// Within a file system a move is one renameat2. Across file systems it is three steps: a complete,
// flushed copy is staged beside the target; the copy is renamed into place; the source is removed.
// A failing step takes back the ones before it. A kill between the last two leaves both files.
// The copy is the one long step, and the owner of the work may end it between two blocks (see
// Interruption.h): the exception leaves the way a failure does, with the source as it was and the
// staged copy removed by its StagedEntry.
//
// Nothing is taken back unless the source is seen to be still there, because a network file system
// can report a failure for a step that it has taken. Steps that follow the removal of a name use
// canonical paths, because any other path may have led through that name.

#include "platform/FileMove.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/FileName.h"
#include "platform/FileSystem.h"
#include "platform/Interruption.h"
#include "platform/StagedEntry.h"
#include "platform/Stream.h"
#include "platform/SystemError.h"

namespace quillix {
namespace {

constexpr std::size_t kCopyBlockSize = 1 << 20;
constexpr std::int64_t kWriteBehindBytes = 8 << 20;
// Short enough to leave room for a temporary name on any file system.
constexpr qsizetype kDetourStemLength = 64;

std::error_code ResultOf(int systemCall) {
    return systemCall == 0 ? std::error_code() : LastError();
}

std::error_code Rename(const char* from, const char* to, unsigned flags) {
    return ResultOf(renameat2(AT_FDCWD, from, AT_FDCWD, to, flags));
}

bool IsUnsupported(std::error_code error) {
    return error == std::errc::invalid_argument || error == std::errc::function_not_supported ||
           error == std::errc::operation_not_supported;
}

bool CreateEmptyFile(const char* path) {
    return FileDescriptor(open(path, O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR)).Get() >= 0;
}

// For file systems without RENAME_NOREPLACE. Both ways take the name with a call that fails when
// it is in use: a second link or, where there are none, an empty placeholder.
std::error_code RenameByClaiming(const char* from, const char* to) {
    const auto source = StatAt(AT_FDCWD, from, AT_SYMLINK_NOFOLLOW);
    if (!source)
        return LastError();
    const bool isFolder = source->kind == EntryKind::Folder;

    std::error_code error;
    if (!isFolder && linkat(AT_FDCWD, from, AT_FDCWD, to, 0) == 0) {
        error = ResultOf(unlink(from));
        // Had the source vanished meanwhile, the new link would be the last one.
        if (error == std::errc::no_such_file_or_directory)
            return {};
    } else if (isFolder ? mkdir(to, S_IRWXU) == 0 : CreateEmptyFile(to)) {
        error = ResultOf(rename(from, to));
    } else {
        return LastError();
    }
    if (error && StatAt(AT_FDCWD, from, AT_SYMLINK_NOFOLLOW))
        unlinkat(AT_FDCWD, to, isFolder ? AT_REMOVEDIR : 0);
    return error;
}

std::error_code RenameWithoutReplacing(const char* from, const char* to) {
    const std::error_code error = Rename(from, to, RENAME_NOREPLACE);
    return IsUnsupported(error) ? RenameByClaiming(from, to) : error;
}

// A file system that ignores case takes a change of case for no change, so go by a third name.
std::error_code Respell(const QString& from, QStringView newName) {
    QString stem = NameOf(from).left(kDetourStemLength).toString();
    if (!IsEncodableFileName(stem))
        stem.chop(1);
    const QByteArray source = NativePath(from);
    const QByteArray detour = NativePath(QString(FolderOf(from) + stem + TemporaryName()));
    const QByteArray target = NativePath(FolderOf(from).append(newName));
    if (const auto error = RenameWithoutReplacing(source, detour))
        return error;
    const std::error_code error = RenameWithoutReplacing(detour, target);
    if (error)
        RenameWithoutReplacing(detour, source);
    return error;
}

// Adds what it copies to `copied`. The copy is put on its way to the disk as it goes, and each
// stretch is waited for before the next but one is written, so that the flush at the end finds
// little left to do: the time goes into this loop, which can be interrupted, rather than into one
// long flush, which cannot, and the copy does not fill the memory with pages to be written.
std::error_code CopyContent(int from, int to, std::int64_t& copied) {
    std::vector<char> block(kCopyBlockSize);
    std::int64_t started = 0;  // the end of what is on its way to the disk
    std::int64_t waited = 0;   // the end of what has reached it
    for (;;) {
        CheckInterruption();
        const ssize_t count = read(from, block.data(), block.size());
        if (count == 0)
            return {};
        if (count < 0 ? errno != EINTR : !WriteAll(to, {block.data(), count}))
            return LastError();
        copied += std::max<ssize_t>(count, 0);
        if (copied - started >= kWriteBehindBytes) {
            // Failures here are the final flush's to report.
            sync_file_range(to, started, copied - started, SYNC_FILE_RANGE_WRITE);
            if (started > waited) {  // a length of 0 would mean the whole file
                sync_file_range(to, waited, started - waited,
                                SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE |
                                    SYNC_FILE_RANGE_WAIT_AFTER);
            }
            waited = std::exchange(started, copied);
        }
    }
}

std::error_code StageFile(const QString& from, const EntryStatus& status, StagedEntry& copy,
                          std::int64_t& copied) {
    const FileDescriptor source = OpenRegularFile(from, O_RDONLY);
    if (!source)
        return LastError();
    if (const auto error = copy.CreateFile(S_IRUSR | S_IWUSR))
        return error;
    if (const auto error = CopyContent(source.Get(), copy.File(), copied))
        return error;

    copy.TakeOwnerAndMode(status);
    const std::timespec times[] = {status.accessed, status.modified};
    futimens(copy.File(), times);
    return copy.FinishFile();
}

std::error_code StageLink(const QString& from, const EntryStatus& status, StagedEntry& copy) {
    char target[PATH_MAX + 1] = {};
    if (readlink(NativePath(from), target, PATH_MAX) < 0)
        return LastError();
    if (const auto error = copy.CreateLink(target))
        return error;
    const std::timespec times[] = {status.accessed, status.modified};
    utimensat(AT_FDCWD, copy.Path(), times, AT_SYMLINK_NOFOLLOW);
    return {};
}

// Whatever another program has written since the copy began would go with the source.
std::error_code CheckUnchanged(const QString& path, const EntryStatus& before) {
    const auto now = StatEntry(path);
    if (!now)
        return LastError();
    return now->IsSameFile(before) && now->HasSameSizeAndTime(before)
               ? std::error_code()
               : make_error_code(std::errc::device_or_resource_busy);
}

std::error_code StageCopy(const QString& from, const EntryStatus& source, StagedEntry& copy,
                          std::int64_t& copied) {
    if (source.kind != EntryKind::File && source.kind != EntryKind::Link)
        return make_error_code(std::errc::cross_device_link);
    // Asks whether the source may be removed: the kernel checks every right to do so before it
    // finds that this is no folder. That spares a copy that could only be taken back.
    if (rmdir(NativePath(from)) != 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
        return LastError();

    const std::error_code error = source.kind == EntryKind::File
                                      ? StageFile(from, source, copy, copied)
                                      : StageLink(from, source, copy);
    if (error)
        return error;
    return CheckUnchanged(from, source);
}

std::error_code RemoveSource(const QString& from, const EntryStatus& source,
                             const StagedEntry& copy) {
    std::error_code error = copy.FlushFolder();
    if (!error)
        error = CheckUnchanged(from, source);
    if (!error)
        error = ResultOf(unlink(NativePath(from)));
    // If the source is gone already, the copy is all that is left and the move is done.
    return error == std::errc::no_such_file_or_directory ? std::error_code() : error;
}

std::error_code MoveAcross(const QString& from, const QString& to, std::int64_t& copied) {
    const auto source = StatEntry(from);
    if (!source)
        return LastError();
    if (EntryExists(to))
        return make_error_code(std::errc::file_exists);
    StagedEntry copy(FolderOf(to));
    const QByteArray target = NativePath(to);
    if (const auto error = StageCopy(from, *source, copy, copied))
        return error;
    if (const auto error = RenameWithoutReplacing(copy.Path(), target))
        return error;
    const std::error_code error = RemoveSource(from, *source, copy);
    if (error && EntryExists(from))
        unlink(target);
    return error;
}

// Two mounts can show one folder, and no device or inode number gives that away. The staged copy
// does, by appearing beside the source.
bool IsTargetTheSource(const QString& from, const QString& to, const StagedEntry& copy) {
    return NameOf(from).compare(NameOf(to), Qt::CaseInsensitive) == 0 &&
           EntryExists(FolderOf(from).append(NameOf(DecodeFileName(copy.Path()))));
}

std::error_code ReplaceAcross(const QString& from, const EntryStatus& source, const QString& to) {
    StagedEntry copy(FolderOf(to));
    const QByteArray target = NativePath(to);
    std::int64_t copied = 0;
    if (const auto error = StageCopy(from, source, copy, copied))
        return error;
    if (IsTargetTheSource(from, to, copy))
        return make_error_code(std::errc::file_exists);
    // The copy may have taken long, and an exchange would move a folder out of the way too.
    if (const auto now = StatEntry(to); now && now->kind == EntryKind::Folder)
        return make_error_code(std::errc::is_a_directory);

    // An exchange keeps the old target under the staging name until the source is gone.
    std::error_code error = Rename(copy.Path(), target, RENAME_EXCHANGE);
    const bool exchanged = !error;
    if (IsUnsupported(error))
        error = ResultOf(rename(copy.Path(), target));
    if (!error)
        error = RemoveSource(from, source, copy);
    if (error && exchanged && EntryExists(from))
        Rename(copy.Path(), target, RENAME_EXCHANGE);
    return error;
}

// A plain rename refuses to put a folder in the place of a file.
std::error_code ReplaceByFolder(const QByteArray& from, const QByteArray& to) {
    if (const auto error = Rename(from, to, RENAME_EXCHANGE))
        return error;
    const std::error_code error = ResultOf(unlink(from));
    if (error)
        Rename(from, to, RENAME_EXCHANGE);
    return error;
}

std::error_code ReplaceExisting(const QString& from, const QString& to) {
    const auto source = StatEntry(from);
    const auto target = source ? StatEntry(to) : std::nullopt;
    if (!target)
        return LastError();
    if (target->kind == EntryKind::Folder)
        return make_error_code(std::errc::is_a_directory);
    if (source->kind == EntryKind::Folder)
        return ReplaceByFolder(NativePath(from), NativePath(to));
    // A link that took the place of its own target would destroy the content and point at itself.
    if (source->kind == EntryKind::Link) {
        if (const auto content = StatTarget(from); content && content->IsSameFile(*target))
            return make_error_code(std::errc::too_many_symbolic_link_levels);
    }
    // For two links to one file the kernel does nothing and reports success.
    if (source->IsSameFile(*target)) {
        return AreSeparateLinks(from, to) ? ResultOf(unlink(NativePath(from)))
                                          : make_error_code(std::errc::file_exists);
    }
    const std::error_code error = ResultOf(rename(NativePath(from), NativePath(to)));
    return error == std::errc::cross_device_link ? ReplaceAcross(from, *source, to) : error;
}

}  // namespace

std::error_code MoveEntry(const QString& from, const QString& to, std::int64_t* copied) {
    if (copied)
        *copied = 0;
    const auto source = EncodeFileName(from);
    const auto target = EncodeFileName(to);
    if (!source || !target)
        return make_error_code(std::errc::illegal_byte_sequence);

    const std::error_code error = RenameWithoutReplacing(source->constData(), target->constData());
    if (!error)
        return error;
    const bool crosses = error == std::errc::cross_device_link;
    if ((crosses || error == std::errc::file_exists) && IsSameEntry(from, to)) {
        return NativePath(NameOf(from)) == NativePath(NameOf(to))
                   ? std::error_code()
                   : Respell(CanonicalEntryPath(from), NameOf(to));
    }
    if (!crosses)
        return error;
    std::int64_t bytes = 0;
    const std::error_code across = MoveAcross(from, to, bytes);
    if (copied)
        *copied = bytes;
    return across;
}

std::error_code ReplaceEntry(const QString& from, const QString& to) {
    if (const auto error = MoveEntry(from, to); error != std::errc::file_exists)
        return error;
    return ReplaceExisting(CanonicalEntryPath(from), CanonicalEntryPath(to));
}

std::error_code CopyRegularFile(const QString& from, const QString& to, IfExists ifExists) {
    const auto source = StatTarget(from);
    if (!source)
        return LastError();
    StagedEntry copy(FolderOf(to));
    std::int64_t copied = 0;
    if (const auto error = StageFile(from, *source, copy, copied))
        return error;
    return ifExists == IfExists::Fail ? RenameWithoutReplacing(copy.Path(), NativePath(to))
                                      : ResultOf(rename(copy.Path(), NativePath(to)));
}

}  // namespace quillix
