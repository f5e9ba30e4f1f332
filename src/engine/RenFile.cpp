#include "engine/RenFile.h"

#include <cerrno>
#include <utility>

#include "platform/FileMove.h"
#include "platform/FileName.h"
#include "platform/FileSystem.h"
#include "unicode/runtime/WideFileSystem.h"
#include "unicode/runtime/WidePaths.h"
#include "utilities/FileNames.h"
#include "utilities/FileTimes.h"

namespace quillix {

namespace {

// "a/", "a/." and "a/.." can reach a folder, but would leave its record without a name to undo by.
bool EndsInName(QStringView path) {
    const QStringView name = NameOf(path);
    return !name.isEmpty() && name != u"." && name != u"..";
}

// The folders are made only after a move has missed them, which spares the usual rename a system
// call, and only for a file that is still there to go into them.
bool MoveCreatingFolders(const QString& source, const QString& target, IfTaken ifTaken) {
    const auto move = [ifTaken](const QString& from, const QString& to) {
        return ifTaken == IfTaken::Replace ? ReplaceEntry(from, to) : MoveEntry(from, to);
    };
    const std::error_code error = move(source, target);
    if (error != std::errc::no_such_file_or_directory)
        return !error;
    const QString folder = WideExtractFileDir(target);
    return !folder.isEmpty() && IsEncodableFileName(target) && EntryExists(source) &&
           WideForceDirectories(folder) && !move(source, target);
}

}  // namespace

TRenFile::TRenFile(const QString& fullPath, void* node)
    : Node(node), path_(WideExtractFilePath(fullPath)), name_(WideExtractFileName(fullPath)) {
    if (const auto status = StatEntry(fullPath)) {
        isFolder_ = status->kind == EntryKind::Folder;
        size_ = status->size;
    }
}

TRenFile::TRenFile(QString path, QString name, bool isFolder, qint64 size)
    : isFolder_(isFolder), path_(std::move(path)), name_(std::move(name)), size_(size) {}

QString TRenFile::GetExtension() const {
    return WideExtractFileExt(name_);
}

void TRenFile::MakeAbsolute(QString& name) const {
    if (name.startsWith(kPathDelimiter))
        return;
    QString absolute;
    absolute.reserve(path_.size() + name.size());
    name = std::move(absolute.append(path_).append(name));
}

bool TRenFile::TargetTaken(const QString& newName) const {
    return StateOfTarget(TargetOf(newName)) == FileState::fsTargetExists;
}

bool TRenFile::Validate(const QString& newName) {
    const bool isName = IsValidFileName(NameOf(newName)) && IsEncodableFileName(newName);
    State = isName ? StateOfTarget(TargetOf(newName)) : FileState::fsInvalidName;
    return State == FileState::fsValid;
}

bool TRenFile::Rename(const QString& newName, IfTaken ifTaken) {
    QString source = GetFullPath();
    const QString target = TargetOf(newName);
    const bool moved = EndsInName(target) && MoveCreatingFolders(source, target, ifTaken);
    return Finish(moved, std::move(source), target);
}

bool TRenFile::Undo() {
    if (!CanUndo()) {
        State = FileState::fsNone;
        return true;
    }
    QString source = GetFullPath();
    const QString target = oldFullPath_;
    const bool moved = !MoveEntry(source, target);
    return Finish(moved, std::move(source), target);
}

void TRenFile::MarkFailed() {
    State = FileState::fsFailed;
    oldFullPath_ = QString();
}

bool TRenFile::ReadTimes() const {
    if (timesState_ == TimesState::Unread) {
        const auto times = GetFileTimes(GetFullPath());
        timesState_ = times ? TimesState::Read : TimesState::Failed;
        created_ = times ? times->created : kUnknownFileTime;
        modified_ = times ? times->modified : kUnknownFileTime;
    }
    return timesState_ == TimesState::Read;
}

TDateTime TRenFile::GetTimeCreated() const {
    ReadTimes();
    return created_;
}

TDateTime TRenFile::GetTimeModified() const {
    ReadTimes();
    return modified_;
}

void TRenFile::SharePathWith(const TRenFile& other) {
    if (!path_.isSharedWith(other.path_) && path_ == other.path_)
        path_ = other.path_;
}

QString TRenFile::TargetOf(QString newName) const {
    MakeAbsolute(newName);
    return newName;
}

FileState TRenFile::StateOfTarget(const QString& target) const {
    const bool isOwnPath = target.size() == path_.size() + name_.size() && target.endsWith(name_) &&
                           target.startsWith(path_);
    if (!isOwnPath) {
        if (!EntryExists(target)) {
            // Most file systems count a name in bytes, so a short path can be too long as well.
            if (errno == ENAMETOOLONG)
                return FileState::fsPathTooLong;
        } else if (!IsSameEntry(GetFullPath(), target)) {
            return FileState::fsTargetExists;
        }
    }
    return target.size() > kMaxPathLength ? FileState::fsPathTooLong : FileState::fsValid;
}

bool TRenFile::Finish(bool moved, QString source, const QString& target) {
    if (!moved) {
        MarkFailed();
        return false;
    }
    State = FileState::fsRenamed;
    oldFullPath_ = std::move(source);

    const QStringView name = NameOf(target);
    const QStringView folder = QStringView(target).chopped(name.size());
    if (folder != path_)
        path_ = folder.toString();
    name_ = name == newName_ ? newName_ : name.toString();
    newName_ = QString();
    return true;
}

}  // namespace quillix
