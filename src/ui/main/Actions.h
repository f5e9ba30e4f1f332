#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QKeySequence>
#include <QString>

#include "ui/Icons.h"
#include "ui/main/CommandGate.h"

class QAction;
class QMenu;
class QWidget;

namespace quillix {

struct ActionInfo {
    const char* name;  // of the object, after "MenuItem_"
    QString caption;
    CommandGate::Command command;
    QKeySequence shortcut;
    // The shortcut works only while this widget has the focus; null is the whole window.
    QWidget* scope = nullptr;
    std::optional<Icon> icon;
    QString hint;
    std::function<bool()> enabledWhen;
};

// Makes the main window's actions. Each runs through the gate, and is enabled while it applies.
class Actions {
public:
    explicit Actions(CommandGate& gate) : gate_(gate) {}

    QAction* Add(QMenu& menu, const ActionInfo& info);
    QMenu& AddSubmenu(QMenu& menu, const char* name, const QString& caption,
                      std::function<bool()> enabledWhen = {});

    // After anything that may have changed what applies.
    void UpdateEnabled() const;

private:
    void Track(QAction* action, const char* name, std::function<bool()> enabledWhen);

    CommandGate& gate_;
    std::vector<std::pair<QAction*, std::function<bool()>>> conditions_;
};

}  // namespace quillix
