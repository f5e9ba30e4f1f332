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

class Translits {
public:
    Translits(const QString& programFolder, Prompter& prompter);

    const QString& TranslitsFolder() const { return files_.Folder(); }
    QStringList ListTranslits() const { return files_.Names(); }
    const QString& LastTranslitName() const { return lastName_; }

    bool SaveTranslit(const QString& name, const QString& alphabet);
    // Empty when there is none of that name.
    QString LoadTranslit(const QString& name);

private:
    NamedFiles files_;
    Prompter& prompter_;
    QString lastName_;
};

class Scripts {
public:
    Scripts(const QString& programFolder, Prompter& prompter);

    const QString& ScriptsFolder() const { return files_.Folder(); }
    QStringList ListScripts() const { return files_.Names(); }
    const QString& LastScriptName() const { return lastName_; }

    bool SaveScript(const QString& name, const QByteArray& source);
    std::optional<QByteArray> LoadScript(const QString& name);

private:
    NamedFiles files_;
    Prompter& prompter_;
    QString lastName_;
};

}  // namespace quillix
