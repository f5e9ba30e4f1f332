#include "engine/RenFiles.h"

#include <algorithm>

#include "engine/FileListFormat.h"
#include "engine/Prompter.h"
#include "engine/Settings.h"
#include "engine/TargetClaims.h"
#include "platform/Exception.h"
#include "platform/FileSystem.h"
#include "platform/WholeFile.h"
#include "utilities/FileNames.h"
#include "utilities/FileSearch.h"

namespace quillix {

namespace {

QString WithoutTrailingDelimiters(QString path) {
    while (path.endsWith(kPathDelimiter))
        path.chop(1);
    return path;
}

TRenFile RecordOf(const QString& folder, const FolderReader& entry) {
    const auto status = entry.Status();
    return {folder, entry.Name(), entry.IsFolder(), status ? status->size : 0};
}

}  // namespace

TRenFile& TRenFiles::GetFile(int index) const {
    if (index < 0 || index >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return *files_[index];
}

int TRenFiles::AddItem(std::unique_ptr<TRenFile> file) {
    if (!file)
        return -1;
    Append(std::move(*file));
    return Count() - 1;
}

TRenFile& TRenFiles::AddFile(const QString& fullPath, void* node) {
    return Append(TRenFile(fullPath, node));
}

void TRenFiles::AddFolder(const QString& folder, const Settings& settings) {
    const auto addEntries = [&](bool folders) {
        WalkFolder(folder, {settings.IncludeSubfolders, settings.IncludeHiddenFiles},
                   [&](const QString& path, const FolderReader& entry) {
                       if (entry.IsFolder() == folders)
                           Append(RecordOf(path, entry));
                   });
    };

    if (settings.AddFoldersAsFiles) {
        if (!settings.SkipRootFoldersAsFiles && !IsDriveRoot(folder))
            AddFile(WithoutTrailingDelimiters(folder));
        if (settings.IncludeSubfolders)
            addEntries(true);
    }
    if (settings.AddFilesFromFolders)
        addEntries(false);
}

void TRenFiles::Delete(int index) {
    Release(GetFile(index));
    files_.erase(files_.begin() + index);
}

std::unique_ptr<TRenFile> TRenFiles::Extract(const TRenFile& file) {
    const auto place = std::find(files_.begin(), files_.end(), &file);
    if (place == files_.end())
        return nullptr;
    auto extracted = std::make_unique<TRenFile>(Release(**place));
    files_.erase(place);
    return extracted;
}

void TRenFiles::RemoveIf(const std::function<bool(const TRenFile&)>& shouldGo) {
    std::erase_if(files_, [&](TRenFile* file) {
        if (!shouldGo(*file))
            return false;
        Release(*file);
        return true;
    });
    if (files_.empty())
        Clear();  // gives the pool's memory back
}

void TRenFiles::Clear() {
    *this = TRenFiles();
}

void TRenFiles::SortByIndex() {
    const auto byIndex = [](const auto& a, const auto& b) { return a->OrderIndex < b->OrderIndex; };
    if (std::is_sorted(files_.begin(), files_.end(), byIndex))
        return;
    // The table numbers its rows from 0, so each record can go straight to its place.
    Records placed(files_.size(), nullptr);
    const bool isPermutation = std::all_of(files_.begin(), files_.end(), [&](TRenFile* file) {
        const auto index = static_cast<std::size_t>(file->OrderIndex);
        if (file->OrderIndex < 0 || index >= placed.size() || placed[index])
            return false;
        placed[index] = file;
        return true;
    });
    if (isPermutation) {
        files_ = std::move(placed);
        return;
    }
    // Otherwise the keys are sorted beside their records: a comparison that went to the records
    // would miss the cache on a long list nearly every time.
    struct Keyed {
        int orderIndex;
        TRenFile* file;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(files_.size());
    for (TRenFile* file : files_)
        keyed.push_back({file->OrderIndex, file});
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return a.orderIndex < b.orderIndex; });
    std::transform(keyed.begin(), keyed.end(), files_.begin(),
                   [](const Keyed& entry) { return entry.file; });
}

bool TRenFiles::ValidateAll() {
    bool allValid = true;
    TargetClaims claims(Count());
    for (const auto& file : files_) {
        file->State = FileState::fsNone;
        const bool valid = file->Marked && file->Validate(file->GetNewName());
        const bool duplicate = valid ? !claims.Claim(*file) : claims.IsClaimed(*file);
        if (duplicate)
            file->State = FileState::fsDuplicateName;
        if (duplicate || (file->Marked && !valid))
            allValid = false;
    }
    return allValid;
}

void TRenFiles::ClearValidation() {
    for (const auto& file : files_)
        file->State = FileState::fsNone;
}

bool TRenFiles::ExportToFile(ExportMode mode, Prompter& prompter) const {
    const auto choice = prompter.ChooseFileToSave(kFileListFilter.toString());
    const auto list = choice ? FileListFileFor(*choice) : std::nullopt;
    if (!list)
        return false;
    // The dialog has asked about the name that was typed, not about the completed one.
    if (list->path != choice->path && EntryExists(list->path) &&
        !prompter.ConfirmOverwrite(SavedFileKind::FileList))
        return false;

    QByteArray text;
    for (const auto& file : files_) {
        AppendFileListLine(text, file->GetFullPath(),
                           mode == ExportMode::NewNames ? file->GetNewName() : file->OldFullPath(),
                           list->delimiter);
    }
    WriteFileAtomically(list->path, text);
    return true;
}

bool TRenFiles::ImportFromFile(Prompter& prompter) {
    const auto choice = prompter.ChooseFileToOpen(kFileListFilter.toString());
    const auto list = choice ? FileListFileFor(*choice) : std::nullopt;
    if (!list)
        return false;

    TRenFiles imported;
    ParseFileList(ReadWholeFile(list->path), list->delimiter,
                  [&](const QString& path, QString newName) {
                      imported.AddFile(path).SetNewName(std::move(newName));
                  });
    *this = std::move(imported);
    return true;
}

TRenFile& TRenFiles::Append(TRenFile record) {
    if (!files_.empty())
        record.SharePathWith(*files_.back());
    TRenFile& added = pool_.Add(std::move(record));
    files_.push_back(&added);
    totalSize_ += std::max<qint64>(added.GetSize(), 0);
    return added;
}

TRenFile TRenFiles::Release(TRenFile& record) {
    totalSize_ -= std::max<qint64>(record.GetSize(), 0);
    return pool_.Take(record);
}

}  // namespace quillix
