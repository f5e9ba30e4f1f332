#include "platform/StagedEntry.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QRandomGenerator>

#include "platform/FileSystem.h"
#include "platform/SystemError.h"

namespace quillix {
namespace {

constexpr char kOpenFiles[] = "/proc/self/fd/";

}  // namespace

QString TemporaryName() {
    return ".quillix-" + QString::number(QRandomGenerator::system()->generate64(), 36);
}

StagedEntry::StagedEntry(const QString& folder)
    : folder_(NativePath(folder)), path_(NativePath(QString(folder + TemporaryName()))) {}

StagedEntry::~StagedEntry() {
    if (hasName_)
        unlink(path_);
}

std::error_code StagedEntry::CreateFile(mode_t permissions) {
    if (access(kOpenFiles, X_OK) == 0)
        file_ = FileDescriptor(open(folder_, O_TMPFILE | O_WRONLY | O_CLOEXEC, permissions));
    if (!file_) {
        file_ = FileDescriptor(open(path_, O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, permissions));
        hasName_ = static_cast<bool>(file_);
    }
    return file_ ? std::error_code() : LastError();
}

void StagedEntry::TakeOwnerAndMode(const EntryStatus& model) const {
    // One at a time, since a user who may not give the file away may still belong to its group.
    const bool keptGroup = fchown(file_.Get(), -1, model.group) == 0;
    const bool keptOwner = fchown(file_.Get(), model.owner, -1) == 0;
    const mode_t withheld = (keptGroup ? 0 : S_ISGID) | (keptOwner ? 0 : S_ISUID);
    fchmod(file_.Get(), model.permissions & ~withheld);
}

std::error_code StagedEntry::FinishFile() {
    // EINVAL: the file system has nothing to flush.
    if (fsync(file_.Get()) != 0 && errno != EINVAL)
        return LastError();
    const QByteArray nameless = kOpenFiles + QByteArray::number(file_.Get());
    if (!hasName_ && linkat(AT_FDCWD, nameless, AT_FDCWD, path_, AT_SYMLINK_FOLLOW) != 0)
        return LastError();
    hasName_ = true;
    file_ = {};
    return {};
}

std::error_code StagedEntry::CreateLink(const char* target) {
    hasName_ = symlink(target, path_) == 0;
    return hasName_ ? std::error_code() : LastError();
}

std::error_code StagedEntry::FlushFolder() const {
    const FileDescriptor folder(open(folder_, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Any other error says that this file system does not flush folders.
    const bool failed =
        folder && fsync(folder.Get()) != 0 && (errno == EIO || errno == ENOSPC || errno == EDQUOT);
    return failed ? LastError() : std::error_code();
}

}  // namespace quillix
