#pragma once

#include <QString>

class QMenu;

namespace quillix {

class Actions;
class Presets;
class RulesList;
struct Dialogs;

// The menu that loads, saves and manages presets.
class PresetsMenu {
public:
    PresetsMenu(QMenu& menu, Actions& actions, Presets& presets, RulesList& rules,
                Dialogs& dialogs);

private:
    void RebuildPresetsMenu();
    void Load(const QString& name);
    void AddPresets();

    Actions& actions_;
    Presets& presets_;
    RulesList& rules_;
    QMenu* loadMenu_ = nullptr;
};

}  // namespace quillix
