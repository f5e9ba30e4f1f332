#include "ui/main/Dialogs.h"

#include <functional>

#include "ui/Workspace.h"
#include "ui/main/RulesList.h"
#include "ui/shell/Shell.h"

namespace quillix {
namespace {

DesktopEntries EntriesOf(const ShellRegistration& registration) {
    using R = ShellRegistration;
    const auto entry = [&](auto isRegistered, auto apply) {
        return DesktopEntry{std::bind_front(isRegistered, &registration),
                            std::bind_front(apply, &registration)};
    };
    return {entry(&R::IsPresetTypeRegistered, &R::RegisterPresetType),
            entry(&R::IsFolderVerbRegistered, &R::RegisterFolderVerb),
            entry(&R::IsFileVerbRegistered, &R::RegisterFileVerb)};
}

std::function<TRules()> AllRulesOf(const RulesList& rules) {
    return [&rules] { return rules.GetRules(false); };
}

}  // namespace

Dialogs::Dialogs(Workspace& workspace, RulesList& rules, QWidget* mainWindow)
    : Form_AddRule(workspace.registry, workspace.settings, workspace.translits, workspace.scripts,
                   workspace.programFolder, ShellOpenFolder, mainWindow),
      Form_About(mainWindow),
      Form_Analyze(AllRulesOf(rules), mainWindow),
      Form_Browse(workspace.settings, ShellOpenFolder, mainWindow),
      Form_Settings(workspace.settings, EntriesOf(workspace.registration), workspace.programFolder,
                    mainWindow),
      Form_PresetSave(workspace.presets, AllRulesOf(rules), mainWindow),
      Form_PresetsManager(workspace.presets, std::bind_front(&RulesList::SetRules, &rules),
                          ShellOpenWithEditor, mainWindow) {}

}  // namespace quillix
