#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "engine/NamedFiles.h"
#include "engine/rules/Rule.h"

namespace quillix {

class Prompter;
class RuleRegistry;
struct Settings;

// False when the file cannot be written; an existing file then stays whole.
bool SaveRulesToFile(const TRules& rules, const QString& fileName);
// The rules in file order. Unknown rules are skipped, and an unreadable file holds none.
TRules LoadRulesFromFile(const QString& fileName, const RuleRegistry& registry);

// The rule lists that are saved beside the program. Nothing here raises.
class Presets {
public:
    Presets(const QString& programFolder, const RuleRegistry& registry, Prompter& prompter);

    const QString& PresetsFolder() const { return files_.Folder(); }
    // Empty for a name that would lead out of the folder.
    QString PresetPath(const QString& name) const { return files_.PathOf(name); }
    QStringList ListPresets() const { return files_.Names(); }
    // The preset last saved or loaded, other than the default one.
    const QString& LastPresetName() const { return lastName_; }

    // Asks before it overwrites, and tells the user when it fails. True when it has saved.
    bool SavePreset(const QString& name, const TRules& rules);
    // Nothing when there is no such file: the rules list then stays as it is.
    std::optional<TRules> LoadPreset(const QString& nameOrPath, bool isPath = false);
    // Copies a file into the folder, unless a preset has its name already. False when it did not.
    bool ImportPresetFile(const QString& path) const;

    // The rules list between two runs of the program, if the settings ask for that.
    std::optional<TRules> LoadDefaultPreset(const Settings& settings);
    void SaveDefaultPreset(const Settings& settings, const TRules& rules);

private:
    NamedFiles files_;
    const RuleRegistry& registry_;
    Prompter& prompter_;
    QString lastName_;
};

}  // namespace quillix
