#pragma once

#include <QStringList>

namespace quillix {

class FileTable;
class RenameCommands;
class TForm_Browse;
struct Workspace;

// The ways in which files come into the table, and the list goes to and from a file.
class FileCommands {
public:
    FileCommands(Workspace& workspace, FileTable& table, RenameCommands& renaming,
                 TForm_Browse& browse);

    // A folder adds what the settings ask for. A path need not exist.
    void AddPaths(const QStringList& paths);

    void AddFilesFromDialog();
    void AddFoldersFromDialog();
    void PasteFiles();
    void LoadFileLists();

    void ExportNewNames();
    void ExportOldPaths();
    void Import();

private:
    void AddFile(QString path);
    // `mayPreview` is false where the files come with their new names.
    void FilesAdded(bool mayPreview = true);

    Workspace& workspace_;
    FileTable& table_;
    RenameCommands& renaming_;
    TForm_Browse& browse_;
    QString lastFolder_;
};

}  // namespace quillix
