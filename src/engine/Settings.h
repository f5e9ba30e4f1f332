#pragma once

#include <QString>

namespace quillix {

// The program's options, with their defaults.
struct Settings {
    bool DisplayMsgOnSuccessfulRename = true;
    bool ClearRulesListOnRename = false;
    bool ClearFilesTableOnRename = false;
    bool AlwaysOnTop = false;
    bool RememberLocation = false;
    bool AutoSizeTable = true;
    bool ValidateOnPreview = true;
    bool ResortOnAddedFiles = true;
    bool SaveAndLoadDefaultPreset = false;
    bool AutoPreviewOnRulesChange = true;
    bool AutoPreviewOnFilesAdded = false;
    bool OverwriteWithNewName = false;
    QString DragFilesText;
    QString AddRulesText;
    QString FilesTableColumns;  // see IntArrayToStr
    bool PreviewRealTimeUpdate = false;
    bool CloseProgramAfterSuccessfulRename = false;
    bool HighlightChangedNames = false;

    bool MetaTagSupport = true;
    QString DateTimeFormat = QStringLiteral("dd-mm-yyyy hh.nn.ss");

    bool AddFilesFromFolders = true;
    bool AddFoldersAsFiles = false;
    bool IncludeSubfolders = true;
    bool IncludeHiddenFiles = false;
    bool SkipRootFoldersAsFiles = false;

    // Read and written only while RememberLocation is on.
    int PosX = 0;
    int PosY = 0;
    int PositionWidth = 0;
    int PositionHeight = 0;

    bool operator==(const Settings&) const = default;
};

// The settings file of a program: beside it, named after it.
QString ConfigFileName(const QString& programFile);

// Neither raises: whatever cannot be read keeps its default, and a failed save changes nothing.
Settings LoadSettings(const QString& fileName);
// Keeps the sections and keys that others have put into the file.
void SaveSettings(const Settings& settings, const QString& fileName);

}  // namespace quillix
