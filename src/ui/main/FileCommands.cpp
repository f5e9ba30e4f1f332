#include "ui/main/FileCommands.h"

#include "ui/WindowHelpers.h"
#include "ui/Workspace.h"
#include "ui/dialogs/BrowseForm.h"
#include "ui/main/RenameCommands.h"
#include "ui/shell/FileTransfer.h"
#include "ui/table/FileTable.h"
#include "unicode/controls/UniOpenDialog.h"
#include "unicode/runtime/WideFileSystem.h"
#include "unicode/runtime/WidePaths.h"
#include "unicode/runtime/WideStrings.h"
#include "utilities/Playlists.h"

namespace quillix {
namespace {

constexpr char kFilesFilter[] =
    "All files (*.*)|*.*|"
    "Pictures (*.jpg; *.jpeg; *.gif; *.bmp)|*.jpg; *.jpeg; *.gif; *.bmp|"
    "Archives (*.zip; *.rar; *.cab)|*.zip; *.rar; *.cab|"
    "Documents (*.doc; *.txt; *.xls)|*.doc; *.txt; *.xls|"
    "Music (*.mp3; *.wma; *.wav; *.ogg)|*.mp3; *.wma; *.wav; *.ogg";
constexpr char kListsFilter[] = "All supported formats (*.m3u; *.pls; *.txt)|*.m3u; *.pls; *.txt";

QStringList PathsListedIn(const QString& list) {
    const QString extension = Uni_WideUpperCase(WideExtractFileExt(list));
    if (extension == u".TXT")
        return ReadFileList(list);
    if (extension == u".M3U")
        return ReadM3UPlaylist(list);
    if (extension == u".PLS")
        return ReadPLSPlaylist(list);
    return {};
}

}  // namespace

FileCommands::FileCommands(Workspace& workspace, FileTable& table, RenameCommands& renaming,
                           TForm_Browse& browse)
    : workspace_(workspace), table_(table), renaming_(renaming), browse_(browse) {}

void FileCommands::AddPaths(const QStringList& paths) {
    if (paths.isEmpty())
        return;
    const WaitCursor wait;
    for (const QString& path : paths) {
        if (WideDirectoryExists(path))
            workspace_.RenFiles.AddFolder(path, workspace_.settings);
        else
            AddFile(path);
    }
    table_.AddRowsForNewFiles();
    FilesAdded();
}

void FileCommands::AddFile(QString path) {
    while (path.endsWith(kPathDelimiter))
        path.chop(1);
    // Of the root nothing is left.
    if (!path.isEmpty())
        workspace_.RenFiles.AddFile(path);
}

void FileCommands::FilesAdded(bool mayPreview) {
    const Settings& settings = workspace_.settings;
    // Sorted first, so that a preview numbers the files in the order in which they are shown.
    if (settings.ResortOnAddedFiles)
        table_.Columns().Resort();
    else
        table_.Columns().ClearSorting();
    if (settings.AutoPreviewOnFilesAdded && mayPreview)
        renaming_.Preview();
    else if (settings.AutoSizeTable)
        table_.Columns().AutoSize();
}

void FileCommands::AddFilesFromDialog() {
    TUniOpenDialog dialog;
    dialog.Filter = kFilesFilter;
    dialog.AllowMultiSelect = true;
    dialog.SetInitialDir(lastFolder_);
    if (dialog.Execute()) {
        lastFolder_ = WideExtractFilePath(dialog.FileName);
        AddPaths(dialog.Files());
    }
}

void FileCommands::AddFoldersFromDialog() {
    if (browse_.ShowModal() == TModalResult::mrCancel)
        return;
    const WaitCursor wait;
    for (const QString& path : browse_.GetSelectedPaths())
        AddFile(path);
    table_.AddRowsForNewFiles();
    FilesAdded();
}

void FileCommands::PasteFiles() {
    AddPaths(GetClipboardFiles());
}

void FileCommands::LoadFileLists() {
    TUniOpenDialog dialog;
    dialog.Filter = kListsFilter;
    dialog.AllowMultiSelect = true;
    if (!dialog.Execute())
        return;
    QStringList paths;
    for (const QString& list : dialog.Files())
        paths += PathsListedIn(list);
    AddPaths(paths);
}

void FileCommands::ExportNewNames() {
    workspace_.RenFiles.ExportToFile(ExportMode::NewNames, workspace_.prompter);
}

void FileCommands::ExportOldPaths() {
    workspace_.RenFiles.ExportToFile(ExportMode::OldPaths, workspace_.prompter);
}

void FileCommands::Import() {
    if (!workspace_.RenFiles.ImportFromFile(workspace_.prompter))
        return;
    table_.Rebuild();
    FilesAdded(false);
}

}  // namespace quillix
