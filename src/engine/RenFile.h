#pragma once

#include <cstdint>

#include <QString>

#include "platform/DateTime.h"

namespace quillix {

enum class FileState : std::uint8_t {
    fsNone,
    fsRenamed,
    fsFailed,
    fsValid,
    fsInvalidName,
    fsTargetExists,
    fsPathTooLong,
    fsDuplicateName,
};

// What a rename does when another file holds the new name. A folder is never replaced.
enum class IfTaken { Fail, Replace };

// One file or folder of the list: where it is, what it is to be called, and where it was.
// No operation raises for a file that is missing or cannot be moved.
class TRenFile {
public:
    // A longer path is reported, because other systems cannot open it.
    static constexpr int kMaxPathLength = 260;
    static constexpr qint64 kUnknownSize = -1;

    // The path is taken as given, and the file need not exist.
    explicit TRenFile(const QString& fullPath, void* node = nullptr);
    // For an entry that a scan has just looked at; `path` ends in a delimiter.
    TRenFile(QString path, QString name, bool isFolder, qint64 size);

    // The folder, with its trailing delimiter.
    const QString& GetPath() const { return path_; }
    const QString& GetName() const { return name_; }
    QString GetFullPath() const { return path_ + name_; }
    QString GetExtension() const;
    bool IsFolder() const { return isFolder_; }

    // A bare name, or a relative or absolute path.
    const QString& GetNewName() const { return newName_; }
    void SetNewName(QString value) { newName_ = std::move(value); }

    // Where the file was before its last successful rename or undo; empty for nothing to undo.
    const QString& OldFullPath() const { return oldFullPath_; }

    // Puts the file's folder before a relative name. "." and ".." are not resolved.
    void MakeAbsolute(QString& name) const;
    // Whether an entry other than this one is at the new name.
    bool TargetTaken(const QString& newName) const;

    // These three set State.
    bool Validate(const QString& newName);
    // Creates the folders that the new name leads through.
    bool Rename(const QString& newName, IfTaken ifTaken = IfTaken::Fail);
    // The place that is left is kept, so a second undo renames again.
    bool Undo();
    bool CanUndo() const { return !oldFullPath_.isEmpty(); }
    // As after a move that has failed: there is nothing to undo.
    void MarkFailed();

    // As it was when the record was made: 0 for a folder, kUnknownSize when it could not be read.
    qint64 GetSize() const { return size_; }

    // The times are read on first use and then kept; kUnknownFileTime when that failed.
    bool ReadTimes() const;
    TDateTime GetTimeCreated() const;
    TDateTime GetTimeModified() const;

    // Lets the records of one folder hold a single copy of its path.
    void SharePathWith(const TRenFile& other);

    void* Node = nullptr;  // the row of the file table; only stored here
    int OrderIndex = 0;
    bool Marked = true;
    FileState State = FileState::fsNone;

private:
    enum class TimesState : std::uint8_t { Unread, Read, Failed };

    QString TargetOf(QString newName) const;
    FileState StateOfTarget(const QString& target) const;
    // Takes note of the outcome of a move from `source`, where the file was, to `target`.
    bool Finish(bool moved, QString source, const QString& target);

    bool isFolder_ = false;
    mutable TimesState timesState_ = TimesState::Unread;
    QString path_;
    QString name_;
    QString newName_;
    QString oldFullPath_;
    qint64 size_ = kUnknownSize;
    mutable TDateTime created_ = 0;
    mutable TDateTime modified_ = 0;
};

}  // namespace quillix
