#pragma once

#include <sys/types.h>

#include <system_error>

#include <QByteArray>
#include <QString>

#include "platform/FileDescriptor.h"

namespace quillix {

struct EntryStatus;

// ".quillix-" and a random number: a name, or the end of one, that nothing else has.
QString TemporaryName();

// A file or link that is prepared in the folder where it is to live, and then renamed into place.
// Whatever is still under the staging name at the end is removed. Where the file system can, a
// file has no name at all while it is written, so not even a killed process leaves a partial one.
class StagedEntry {
public:
    // `folder` ends in a delimiter.
    explicit StagedEntry(const QString& folder);
    ~StagedEntry();
    StagedEntry(const StagedEntry&) = delete;
    StagedEntry& operator=(const StagedEntry&) = delete;

    [[nodiscard]] std::error_code CreateFile(mode_t permissions);
    int File() const { return file_.Get(); }
    // As far as the file system keeps them and this user may.
    void TakeOwnerAndMode(const EntryStatus& model) const;
    // Flushes the file and gives it the staging name.
    [[nodiscard]] std::error_code FinishFile();

    [[nodiscard]] std::error_code CreateLink(const char* target);

    const QByteArray& Path() const { return path_; }
    // Makes the folder's entries durable, as far as its file system lets us.
    [[nodiscard]] std::error_code FlushFolder() const;

private:
    QByteArray folder_;
    QByteArray path_;
    FileDescriptor file_;
    bool hasName_ = false;
};

}  // namespace quillix
