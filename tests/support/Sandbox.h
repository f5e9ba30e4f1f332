#pragma once

#include <sys/resource.h>

#include <functional>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "support/Printers.h"

namespace quillix::test {

// A folder that is removed with all its content. It uses none of the code under test.
class TempFolder {
public:
    // "/dev/shm" as the parent gives a folder on another file system.
    explicit TempFolder(const char* parent = "/tmp");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Without a trailing delimiter.
    const QString& Path() const { return path_; }
    QString Path(const QString& name) const { return path_ + u'/' + name; }

    // These create the folders that lead to the entry, and return its full path.
    QString Write(const QString& name, const QByteArray& content = {}) const;
    QString MakeFolder(const QString& name) const;
    QString MakeLink(const QString& name, const QString& target) const;

    QByteArray Read(const QString& name) const;
    // Every entry below the folder as a relative path, sorted; folders end in "/".
    QStringList Entries() const;

private:
    QString path_;
};

// Permissions do not bind root, who may be running the suite. While this lives, they do.
// Create it before the TempFolder that it is to own.
class OrdinaryUser {
public:
    OrdinaryUser();
    ~OrdinaryUser();
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

private:
    bool wasRoot_;
};

// While this lives, a write beyond `bytes` of any file fails, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
};

// What a mount in a test puts on a folder. Unlike permissions, both bind root too.
enum class Mount {
    FullDisk,  // a file system that holds a copy of the folder and has no room left, with a
               // "filler" file in it
    ReadOnly,  // the folder itself, with its content, read-only
};

// Runs `action` on a thread of its own, which alone sees the mount on `folder`. Returns false, and
// runs nothing, where this process may not mount.
bool WithMount(Mount kind, const QString& folder, const std::function<void()>& action);

// The full path of a file that is kept under tests/.
inline QString FixturePath(const QString& relative) {
    return QStringLiteral(QUILLIX_TESTS_DIR "/") + relative;
}

}  // namespace quillix::test
