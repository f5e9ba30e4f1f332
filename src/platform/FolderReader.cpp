#include "platform/FolderReader.h"

#include <fcntl.h>

#include <string_view>

#include "platform/FileName.h"

namespace quillix {

FolderReader::FolderReader(const QString& folder) : folder_(opendir(NativePath(folder))) {}

bool FolderReader::Next() {
    while (folder_ && (entry_ = readdir(folder_.get()))) {
        const std::string_view name = entry_->d_name;
        if (name != "." && name != "..")
            return true;
    }
    return false;
}

QString FolderReader::Name() const {
    return DecodeFileName(&entry_->d_name[0]);
}

bool FolderReader::IsFolder() const {
    if (entry_->d_type != DT_UNKNOWN)
        return entry_->d_type == DT_DIR;
    const auto status = Status();
    return status && status->kind == EntryKind::Folder;
}

std::optional<EntryStatus> FolderReader::Status() const {
    return StatAt(dirfd(folder_.get()), entry_->d_name, AT_SYMLINK_NOFOLLOW);
}

}  // namespace quillix
