#pragma once

// The alphabets and the scripts that are saved beside the program. Saving asks before it
// overwrites and returns whether it has saved; a file that cannot be written or read raises.

#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "engine/NamedFiles.h"

namespace quillix {

class Prompter;
enum class SavedFileKind;

// What the two kinds share: a folder of named files, and the name last saved or loaded.
class RememberedFiles {
public:
    RememberedFiles(const QString& programFolder, const QString& subfolder, QString extension,
                    SavedFileKind kind, Prompter& prompter);

    const QString& Folder() const { return files_.Folder(); }
    QStringList Names() const { return files_.Names(); }
    const QString& LastName() const { return lastName_; }

    bool Save(const QString& name, const QByteArray& content);
    // Nothing when there is none of that name.
    std::optional<QByteArray> Load(const QString& name);

private:
    NamedFiles files_;
    SavedFileKind kind_;
    Prompter& prompter_;
    QString lastName_;
};

class Translits {
public:
    Translits(const QString& programFolder, Prompter& prompter);

    const QString& TranslitsFolder() const { return files_.Folder(); }
    QStringList ListTranslits() const { return files_.Names(); }
    const QString& LastTranslitName() const { return files_.LastName(); }

    bool SaveTranslit(const QString& name, const QString& alphabet);
    // Empty when there is none of that name.
    QString LoadTranslit(const QString& name);

private:
    RememberedFiles files_;
};

class Scripts {
public:
    Scripts(const QString& programFolder, Prompter& prompter);

    const QString& ScriptsFolder() const { return files_.Folder(); }
    QStringList ListScripts() const { return files_.Names(); }
    const QString& LastScriptName() const { return files_.LastName(); }

    bool SaveScript(const QString& name, const QByteArray& source);
    std::optional<QByteArray> LoadScript(const QString& name);

private:
    RememberedFiles files_;
};

}  // namespace quillix
