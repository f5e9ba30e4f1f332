#include "ui/main/PresetsMenu.h"

#include <QMenu>

#include "engine/Presets.h"
#include "ui/Messages.h"
#include "ui/forms/Controls.h"
#include "ui/main/Actions.h"
#include "ui/main/Dialogs.h"
#include "ui/main/RulesList.h"
#include "ui/shell/Shell.h"
#include "unicode/controls/Hotkeys.h"
#include "unicode/controls/MessageDialog.h"
#include "unicode/controls/UniOpenDialog.h"
#include "utilities/FileNames.h"

namespace quillix {
namespace {

constexpr int kShortcutCount = 9;

}  // namespace

PresetsMenu::PresetsMenu(QMenu& menu, Actions& actions, Presets& presets, RulesList& rules,
                         Dialogs& dialogs)
    : actions_(actions), presets_(presets), rules_(rules) {
    const auto any = [this] { return !loadMenu_->isEmpty(); };
    const auto showing = [this](TUniForm& form) {
        return [this, &form] {
            form.ShowModal();
            RebuildPresetsMenu();
        };
    };

    loadMenu_ = &actions.AddSubmenu(menu, "LoadPreset", "&Load", any);
    loadMenu_->setIcon(GetIcon(Icon::Load));
    actions.Add(menu, {"SavePreset", "&Save As...", showing(dialogs.Form_PresetSave),
                       Qt::CTRL | Qt::Key_S, nullptr, Icon::Save});
    menu.addSeparator();
    actions.Add(menu, {.name = "ManagePresets",
                       .caption = "&Manage...",
                       .command = showing(dialogs.Form_PresetsManager),
                       .icon = Icon::Presets,
                       .enabledWhen = any});
    actions.Add(menu, {"AddPresets", "&Add from Files...", [this] { AddPresets(); }});
    actions.Add(menu, {.name = "BrowsePresets",
                       .caption = "&Browse Folder",
                       .command = [this] { ShellOpenFolder(presets_.PresetsFolder()); },
                       .enabledWhen = any});
    actions.Add(menu, {"ReScanPresets", "&Rescan", [this] { RebuildPresetsMenu(); }});
    RebuildPresetsMenu();
}

void PresetsMenu::RebuildPresetsMenu() {
    loadMenu_->clear();
    int position = 0;
    for (const QString& name : presets_.ListPresets()) {
        ActionInfo item{"Preset", LiteralCaption(name), [this, name] { Load(name); }};
        if (++position <= kShortcutCount)
            item.shortcut = Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + position);
        actions_.Add(*loadMenu_, item);
    }
}

void PresetsMenu::Load(const QString& name) {
    if (const auto loaded = presets_.LoadPreset(name))
        rules_.SetRules(*loaded);
}

void PresetsMenu::AddPresets() {
    TUniOpenDialog dialog;
    dialog.Filter = "Quillix Presets (*.qlp)|*.qlp";
    dialog.AllowMultiSelect = true;
    dialog.Execute();
    for (const QString& path : dialog.Files()) {
        if (!presets_.ImportPresetFile(path))
            WideMessageDlg(LoadMessage(Message::PresetNotCopied, {WideExtractBaseName(path)}),
                           TMsgDlgType::mtError);
    }
    RebuildPresetsMenu();
}

}  // namespace quillix
