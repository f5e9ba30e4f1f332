#include "platform/StagedEntry.h"

#include <fcntl.h>

#include <QRandomGenerator>

#include "platform/FileSystem.h"
#include "platform/SystemError.h"

namespace quillix {
namespace {

constexpr char kOpenFiles[] = "/proc/self/fd/";

}  // namespace

StagedEntry::StagedEntry(const QString& folder)
    : folder_(NativePath(folder)),
      path_(NativePath(folder + ".quillix-" +
                       QString::number(QRandomGenerator::system()->generate64(), 36))) {}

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

void StagedEntry::FlushFolder() const {
    if (const FileDescriptor folder(open(folder_, O_RDONLY | O_DIRECTORY | O_CLOEXEC)); folder)
        fsync(folder.Get());
}

}  // namespace quillix
