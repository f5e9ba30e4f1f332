#include "unicode/controls/UniAction.h"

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

}  // namespace quillix
