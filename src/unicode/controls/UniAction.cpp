#include "unicode/controls/UniAction.h"

#include <QVariant>
#include <QWidget>

#include "unicode/controls/Hints.h"
#include "unicode/controls/Hotkeys.h"

namespace quillix {

TUniAction::TUniAction(const QString& caption, QObject* parent) : QAction(caption, parent) {
    connect(this, &QAction::changed, this, &TUniAction::UpdateToolTip);
}

void TUniAction::SetHint(const QString& hint) {
    hint_ = hint;
    setStatusTip(WideGetLongHint(hint));
    UpdateToolTip();
}

void TUniAction::Assign(const TUniAction& source) {
    SetCaption(source.Caption());
    SetHint(source.Hint());
}

// Setting an equal tool tip reports no change, so this does not call itself without end.
void TUniAction::UpdateToolTip() {
    QString tip = WideGetShortHint(hint_);
    if (!tip.isEmpty() && !shortcut().isEmpty())
        tip += " (" + WideShortCutToText(shortcut()[0]) + ')';
    setToolTip(PlainToolTip(tip));
}

QString UniAction_GetHint(const QAction& action) {
    const auto* wide = qobject_cast<const TUniAction*>(&action);
    return wide ? wide->Hint() : action.statusTip();
}

void UniAction_SetHint(QAction& action, const QString& hint) {
    if (auto* wide = qobject_cast<TUniAction*>(&action))
        wide->SetHint(hint);
    else
        action.setStatusTip(hint);
}

void UniControl_LinkAction(QWidget& control, const TUniAction& action, bool checkDefaults) {
    const char* textProperty = control.property("text").isValid() ? "text" : "windowTitle";
    const QString text = control.property(textProperty).toString();
    const bool takesText = !checkDefaults || text.isEmpty() || text == control.objectName();
    const bool takesHint = !checkDefaults || UniControl_GetHint(control).isEmpty();
    const auto follow = [=, &control, &action] {
        if (takesText)
            control.setProperty(textProperty, action.Caption());
        if (takesHint)
            UniControl_SetHint(control, action.Hint());
    };
    follow();
    QObject::connect(&action, &QAction::changed, &control, follow);
}

}  // namespace quillix
