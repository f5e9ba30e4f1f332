#include "engine/Settings.h"

#include <array>
#include <span>
#include <variant>

#include "platform/Exception.h"
#include "platform/MemIniFile.h"
#include "unicode/runtime/WidePaths.h"

namespace quillix {

namespace {

struct Key {
    const char* section;
    const char* name;
    std::variant<bool Settings::*, int Settings::*, QString Settings::*> member;
};

// In the order of the file.
constexpr std::array kOptionKeys{
    Key{"Settings", "DisplayMsgOnSuccessfulRename", &Settings::DisplayMsgOnSuccessfulRename},
    Key{"Settings", "ClearRulesListOnRename", &Settings::ClearRulesListOnRename},
    Key{"Settings", "ClearFilesTableOnRename", &Settings::ClearFilesTableOnRename},
    Key{"Settings", "AlwaysOnTop", &Settings::AlwaysOnTop},
    Key{"Settings", "RememberLocation", &Settings::RememberLocation},
    Key{"Settings", "AutoSizeTable", &Settings::AutoSizeTable},
    Key{"Settings", "ValidateOnPreview", &Settings::ValidateOnPreview},
    Key{"Settings", "ResortOnAddedFiles", &Settings::ResortOnAddedFiles},
    Key{"Settings", "SaveAndLoadDefaultPreset", &Settings::SaveAndLoadDefaultPreset},
    Key{"Settings", "AutoPreviewOnRulesChange", &Settings::AutoPreviewOnRulesChange},
    Key{"Settings", "AutoPreviewOnFilesAdded", &Settings::AutoPreviewOnFilesAdded},
    Key{"Settings", "OverwriteWithNewName", &Settings::OverwriteWithNewName},
    Key{"Settings", "DragFilesText", &Settings::DragFilesText},
    Key{"Settings", "AddRulesText", &Settings::AddRulesText},
    Key{"Settings", "FilesTableColumns", &Settings::FilesTableColumns},
    Key{"Settings", "PreviewRealTimeUpdate", &Settings::PreviewRealTimeUpdate},
    Key{"Settings", "CloseProgramAfterSuccessfulRename",
        &Settings::CloseProgramAfterSuccessfulRename},
    Key{"Settings", "HighlightChangedNames", &Settings::HighlightChangedNames},
    Key{"MetaTags", "Support", &Settings::MetaTagSupport},
    Key{"MetaTags", "DateTimeFormat", &Settings::DateTimeFormat},
    Key{"Folders", "AddFilesFromFolders", &Settings::AddFilesFromFolders},
    Key{"Folders", "AddFoldersAsFiles", &Settings::AddFoldersAsFiles},
    Key{"Folders", "IncludeSubfolders", &Settings::IncludeSubfolders},
    Key{"Folders", "IncludeHiddenFiles", &Settings::IncludeHiddenFiles},
    Key{"Folders", "SkipRootFoldersAsFiles", &Settings::SkipRootFoldersAsFiles},
};

constexpr std::array kPositionKeys{
    Key{"Position", "PosX", &Settings::PosX},
    Key{"Position", "PosY", &Settings::PosY},
    Key{"Position", "Width", &Settings::PositionWidth},
    Key{"Position", "Height", &Settings::PositionHeight},
};

// One key of an open file. Reading leaves a value alone when the file has none for it.
struct Entry {
    Entry(TMemIniFile& ini, const Key& key)
        : file(ini),
          section(QString::fromLatin1(key.section)),
          name(QString::fromLatin1(key.name)) {}

    void Read(bool& value) const { value = file.ReadBool(section, name, value); }
    void Read(int& value) const { value = file.ReadInteger(section, name, value); }
    void Read(QString& value) const { value = file.ReadString(section, name, value); }
    void Write(bool value) const { file.WriteBool(section, name, value); }
    void Write(int value) const { file.WriteInteger(section, name, value); }
    void Write(const QString& value) const { file.WriteString(section, name, value); }

    TMemIniFile& file;
    QString section;
    QString name;
};

void ReadKeys(TMemIniFile& file, std::span<const Key> keys, Settings& settings) {
    for (const Key& key : keys)
        std::visit([&](auto member) { Entry(file, key).Read(settings.*member); }, key.member);
}

void WriteKeys(TMemIniFile& file, std::span<const Key> keys, const Settings& settings) {
    for (const Key& key : keys)
        std::visit([&](auto member) { Entry(file, key).Write(settings.*member); }, key.member);
}

}  // namespace

QString ConfigFileName(const QString& programFile) {
    return WideChangeFileExt(programFile, QStringLiteral(".ini"));
}

Settings LoadSettings(const QString& fileName) {
    try {
        TMemIniFile file(fileName);
        Settings settings;
        ReadKeys(file, kOptionKeys, settings);
        if (settings.RememberLocation)
            ReadKeys(file, kPositionKeys, settings);
        return settings;
    } catch (const Exception&) {
        return {};
    }
}

void SaveSettings(const Settings& settings, const QString& fileName) {
    try {
        TMemIniFile file(fileName);
        WriteKeys(file, kOptionKeys, settings);
        if (settings.RememberLocation)
            WriteKeys(file, kPositionKeys, settings);
        file.UpdateFile();
    } catch (const Exception&) {
        // The program may well be installed where its user cannot write.
    }
}

}  // namespace quillix
