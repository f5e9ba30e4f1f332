#pragma once

#include <QStringList>

namespace quillix {

class FileTable;

// What the desktop can do with the selected files. A failure on one does not stop the others.
class ShellCommands {
public:
    explicit ShellCommands(FileTable& table) : table_(table) {}

    void Open() const;
    void OpenWithEditor() const;
    void ShowProperties() const;
    void CopyToClipboard() const;
    void CutToClipboard() const;
    // A file that could not go to the trash keeps its row.
    void Delete() const;

private:
    // Asks first when many files are selected.
    bool MayActOnSelection() const;
    QStringList ConfirmedPaths() const;

    FileTable& table_;
};

}  // namespace quillix
