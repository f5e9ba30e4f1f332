#pragma once

#include <optional>

#include "ui/main/Actions.h"
#include "ui/main/PresetsMenu.h"

class QMenuBar;

namespace quillix {

struct Commands;
struct Workspace;

// The menu bar, which reaches every command. Its Rules and Table menus are also the popup menus of
// the two views.
class MainMenus {
public:
    MainMenus(QMenuBar& bar, Commands& commands, Workspace& workspace);

    void UpdateEnabled() const { actions_.UpdateEnabled(); }

private:
    QMenu& AddMenu(const QString& name, const QString& caption);
    void AddFileMenu();
    void AddRulesMenu();
    void AddTableMenu();
    void AddMarkingItems(QMenu& menu);
    void AddSelectingItems(QMenu& menu);
    void AddClearingItems(QMenu& menu);
    void AddSortingItems(QMenu& menu);
    void AddShellItems(QMenu& menu);
    void AddOptionsMenu(const Workspace& workspace);
    void AddHelpMenu();

    QMenuBar& bar_;
    Commands& commands_;
    Actions actions_;
    std::optional<PresetsMenu> presets_;
};

}  // namespace quillix
