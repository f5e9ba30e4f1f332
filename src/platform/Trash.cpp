#include "platform/Trash.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <optional>

#include <QDir>

#include "platform/DateTime.h"
#include "platform/DesktopEntries.h"
#include "platform/FileMove.h"
#include "platform/FileName.h"
#include "platform/FileSystem.h"
#include "platform/Stream.h"

namespace quillix {
namespace {

// Leaves room for a number and ".trashinfo" in a name.
constexpr qsizetype kMaxStemBytes = 200;
constexpr int kMaxNamesakes = 100'000;

struct TrashCan {
    QString folder;  // without a trailing delimiter
    QString base;    // recorded paths are relative to this; empty for absolute ones
};

// On a shared volume another user could have put a folder or a link there first.
bool MakeOwnFolder(const QString& path) {
    mkdir(NativePath(path), S_IRWXU);
    const auto status = StatEntry(path);
    return status && status->kind == EntryKind::Folder && status->owner == geteuid();
}

bool IsOn(std::uint64_t device, const QString& path) {
    const auto status = StatTarget(path);
    return status && status->device == device;
}

// `folder` is canonical and ends in a delimiter.
std::optional<TrashCan> TrashCanFor(const QString& folder) {
    const auto status = StatTarget(folder);
    if (!status)
        return std::nullopt;
    if (const QString home = DataHome(); QDir().mkpath(home) && IsOn(status->device, home)) {
        mkdir(NativePath(QString(home + "Trash")), S_IRWXU);
        return TrashCan{home + "Trash", {}};
    }

    QString top = folder;
    while (top.size() > 1 && IsOn(status->device, FolderOf(top.chopped(1))))
        top = FolderOf(top.chopped(1));
    const QString user = QString::number(geteuid());
    const auto shared = StatEntry(top + ".Trash");
    if (shared && shared->kind == EntryKind::Folder && (shared->permissions & S_ISVTX) &&
        MakeOwnFolder(top + ".Trash/" + user))
        return TrashCan{top + ".Trash/" + user, top};
    if (MakeOwnFolder(top + ".Trash-" + user))
        return TrashCan{top + ".Trash-" + user, top};
    return std::nullopt;
}

}  // namespace

bool MoveToTrash(const QString& path) {
    const QString entry = CanonicalEntryPath(path);
    if (!EntryExists(entry))
        return false;
    const auto can = TrashCanFor(FolderOf(entry));
    if (!can || !MakeOwnFolder(can->folder + "/files") || !MakeOwnFolder(can->folder + "/info"))
        return false;

    const QByteArray record =
        "[Trash Info]\nPath=" + NativePath(entry.sliced(can->base.size())).toPercentEncoding("/") +
        "\nDeletionDate=" + FormatDateTime("yyyy-mm-dd'T'hh:nn:ss", Now()).toLatin1() + '\n';
    const QString stem = DecodeFileName(NativePath(NameOf(entry)).left(kMaxStemBytes));

    // Creating the record is what claims a name in the trash.
    for (int number = 1; number <= kMaxNamesakes; ++number) {
        const QString stored = number == 1 ? stem : stem + u'.' + QString::number(number);
        const QString recordPath = can->folder + "/info/" + stored + ".trashinfo";
        const FileDescriptor file(open(NativePath(recordPath),
                                       O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
        if (!file && errno == EEXIST)
            continue;
        if (!file)
            return false;
        const std::error_code error = WriteAll(file.Get(), record)
                                          ? MoveEntry(path, can->folder + "/files/" + stored)
                                          : make_error_code(std::errc::io_error);
        if (error)
            unlink(NativePath(recordPath));
        if (error != std::errc::file_exists)
            return !error;
    }
    return false;
}

}  // namespace quillix
