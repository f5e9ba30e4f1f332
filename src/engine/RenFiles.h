#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QString>

#include "engine/RecordPool.h"
#include "engine/RenFile.h"

namespace quillix {

class Prompter;
struct Settings;

// What an export writes beside each file's path.
enum class ExportMode { NewNames, OldPaths };

// The ordered list of records behind the file table. A record keeps its address while it is listed.
class TRenFiles {
public:
    using Records = std::vector<TRenFile*>;

    int Count() const { return static_cast<int>(files_.size()); }
    // Raises EListError for a bad index, as Delete does.
    TRenFile& GetFile(int index) const;
    Records::const_iterator begin() const { return files_.begin(); }
    Records::const_iterator end() const { return files_.end(); }
    qint64 TotalSize() const { return totalSize_; }

    // Everything is appended, so the new records are those from the earlier Count() on.
    // Moves the record into the list and returns its index; -1 for no file.
    int AddItem(std::unique_ptr<TRenFile> file);
    TRenFile& AddFile(const QString& fullPath, void* node = nullptr);
    // Adds the folder, its sub-folders and its files, as far as the settings ask for them.
    void AddFolder(const QString& folder, const Settings& settings);

    // These two take linear time: use RemoveIf for more than a few records.
    void Delete(int index);
    std::unique_ptr<TRenFile> Extract(const TRenFile& file);
    // One pass, in list order.
    void RemoveIf(const std::function<bool(const TRenFile&)>& shouldGo);
    void Clear();

    // By OrderIndex; records with the same index keep their order.
    void SortByIndex();

    // Validates the marked files and clears the state of the others. Of the files that want one
    // target, ignoring case, the first valid one gets it and the later ones are duplicates.
    bool ValidateAll();
    void ClearValidation();

    // Both ask for the file, and return false when the user gives up. They raise for a file that
    // cannot be written or read; the old file, or the list, is then as it was.
    bool ExportToFile(ExportMode mode, Prompter& prompter) const;
    // Replaces all records by new ones, which have no Node.
    bool ImportFromFile(Prompter& prompter);

private:
    TRenFile& Append(TRenFile record);
    TRenFile Release(TRenFile& record);

    RecordPool pool_;
    Records files_;
    qint64 totalSize_ = 0;
};

}  // namespace quillix
