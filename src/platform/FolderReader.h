#pragma once

#include <dirent.h>

#include <memory>
#include <optional>

#include <QString>

#include "platform/FileSystem.h"

namespace quillix {

// Steps through the entries of one folder in the file system's order, without "." and "..".
// A folder that cannot be read has no entries.
class FolderReader {
public:
    explicit FolderReader(const QString& folder);

    // When false, errno tells why.
    bool IsOpen() const { return folder_ != nullptr; }
    bool Next();

    // Of the current entry. Only Status costs a system call on the usual file systems.
    QString Name() const;
    bool IsHidden() const { return entry_->d_name[0] == '.'; }
    bool IsFolder() const;  // a link to a folder is none
    std::optional<EntryStatus> Status() const;

private:
    struct Closer {
        void operator()(DIR* folder) const { closedir(folder); }
    };

    std::unique_ptr<DIR, Closer> folder_;
    const dirent* entry_ = nullptr;
};

}  // namespace quillix
