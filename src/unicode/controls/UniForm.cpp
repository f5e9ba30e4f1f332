#include "unicode/controls/UniForm.h"

#include <QApplication>
#include <QScreen>

namespace quillix {

TModalResult TUniForm::ShowModal() {
    const SuspendedWaitCursor arrow;
    // Qt closes a dialog with 0 when the application quits under it.
    const auto result = static_cast<TModalResult>(exec());
    return result == TModalResult::mrNone ? TModalResult::mrCancel : result;
}

void TUniForm::MoveToScreenCenter() {
    adjustSize();
    move(screen()->availableGeometry().center() - rect().center());
}

QWidget* FrontWindow() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    // Another program has the focus.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Window)
            return window;
    }
    return nullptr;
}

SuspendedWaitCursor::SuspendedWaitCursor() : wasWaiting_(QApplication::overrideCursor()) {
    if (wasWaiting_)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
}

SuspendedWaitCursor::~SuspendedWaitCursor() {
    if (wasWaiting_)
        QApplication::restoreOverrideCursor();
}

}  // namespace quillix
