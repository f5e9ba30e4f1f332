#include "ui/main/Actions.h"

#include <QMenu>

#include "unicode/controls/UniAction.h"

namespace quillix {

QAction* Actions::Add(QMenu& menu, const ActionInfo& info) {
    auto* action = new TUniAction(info.caption, &menu);
    action->setShortcut(info.shortcut);
    action->setShortcutVisibleInContextMenu(true);
    action->SetHint(info.hint);
    if (info.icon)
        action->setIcon(GetIcon(*info.icon));
    if (info.scope) {
        action->setShortcutContext(Qt::WidgetShortcut);
        info.scope->addAction(action);
    }
    QObject::connect(action, &QAction::triggered, &gate_,
                     [&gate = gate_, command = info.command] { gate.Run(command); });
    menu.addAction(action);
    Track(action, info.name, info.enabledWhen);
    return action;
}

QMenu& Actions::AddSubmenu(QMenu& menu, const char* name, const QString& caption,
                           std::function<bool()> enabledWhen) {
    QMenu* submenu = menu.addMenu(caption);
    Track(submenu->menuAction(), name, std::move(enabledWhen));
    return *submenu;
}

void Actions::Track(QAction* action, const char* name, std::function<bool()> enabledWhen) {
    action->setObjectName(QStringLiteral("MenuItem_") + name);
    if (enabledWhen)
        conditions_.emplace_back(action, std::move(enabledWhen));
}

void Actions::UpdateEnabled() const {
    for (const auto& [action, applies] : conditions_)
        action->setEnabled(applies());
}

}  // namespace quillix
