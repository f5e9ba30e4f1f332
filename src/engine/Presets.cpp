#include "engine/Presets.h"

#include "engine/Prompter.h"
#include "engine/Settings.h"
#include "engine/rules/RuleRegistry.h"
#include "platform/Exception.h"
#include "platform/MemIniFile.h"
#include "platform/WholeFile.h"
#include "unicode/runtime/WideFileSystem.h"
#include "utilities/FileNames.h"

namespace quillix {

using namespace Qt::StringLiterals;

namespace {

constexpr auto kDefaultPreset = "[default]"_L1;
constexpr auto kNameKey = "Name"_L1;
constexpr auto kConfigKey = "Config"_L1;

bool IsDefault(const QString& name) {
    return name.compare(kDefaultPreset, Qt::CaseInsensitive) == 0;
}

// Names and parameter texts are plain ASCII without line breaks, so nothing needs escaping.
QByteArray PresetText(const TRules& rules) {
    QString text;
    int index = 0;
    for (const auto& rule : rules) {
        text += u"[Rule%1]\r\n"_s.arg(index++);
        text += kNameKey + u'=' + rule->Name() + u"\r\n"_s;
        text += kConfigKey + u'=' + rule->GetConfig() + u"\r\n\r\n"_s;
    }
    return text.toLatin1();
}

}  // namespace

bool SaveRulesToFile(const TRules& rules, const QString& fileName) {
    try {
        WriteFileAtomically(fileName, PresetText(rules));
        return true;
    } catch (const Exception&) {
        return false;
    }
}

TRules LoadRulesFromFile(const QString& fileName, const RuleRegistry& registry) {
    TRules rules;
    try {
        const TMemIniFile file(fileName);
        for (const QString& section : file.ReadSections()) {
            if (auto rule = registry.CreateRule(file.ReadString(section, kNameKey, {}),
                                                file.ReadString(section, kConfigKey, {})))
                rules.push_back(std::move(rule));
        }
    } catch (const Exception&) {
        // The rules that were read so far are all that can be had.
    }
    return rules;
}

Presets::Presets(const QString& programFolder, const RuleRegistry& registry, Prompter& prompter)
    : files_(programFolder, u"Presets"_s, u".qlp"_s), registry_(registry), prompter_(prompter) {}

bool Presets::SavePreset(const QString& name, const TRules& rules) {
    if (!IsDefault(name) && files_.Contains(name) &&
        !prompter_.ConfirmOverwrite(SavedFileKind::Preset))
        return false;
    try {
        files_.Write(name, PresetText(rules));
    } catch (const Exception& error) {
        prompter_.ShowError(
            u"Could not save the \"%1\" preset!\r\r%2"_s.arg(name, error.Message()));
        return false;
    }
    if (!IsDefault(name))
        lastName_ = name;
    return true;
}

std::optional<TRules> Presets::LoadPreset(const QString& nameOrPath, bool isPath) {
    const QString path = isPath ? nameOrPath : files_.PathOf(nameOrPath);
    if (!WideFileExists(path))
        return std::nullopt;
    if (!IsDefault(nameOrPath))
        lastName_ = isPath ? WideExtractBaseName(path) : nameOrPath;
    return LoadRulesFromFile(path, registry_);
}

bool Presets::ImportPresetFile(const QString& path) const {
    files_.CreateFolder();
    return Uni_CopyFileW(path, files_.PathOf(WideExtractBaseName(path)), true);
}

std::optional<TRules> Presets::LoadDefaultPreset(const Settings& settings) {
    if (!settings.SaveAndLoadDefaultPreset || !lastName_.isEmpty())
        return std::nullopt;
    return LoadPreset(kDefaultPreset);
}

void Presets::SaveDefaultPreset(const Settings& settings, const TRules& rules) {
    if (settings.SaveAndLoadDefaultPreset)
        SavePreset(kDefaultPreset, rules);
}

}  // namespace quillix
