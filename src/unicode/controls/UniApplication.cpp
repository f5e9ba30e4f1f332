#include "unicode/controls/UniApplication.h"

#include <QApplication>
#include <QStatusTipEvent>
#include <QWidget>

#include "unicode/controls/Hints.h"

namespace quillix {

TUniApplication::TUniApplication(QObject* parent) : QObject(parent) {
    QApplication::instance()->installEventFilter(this);
}

QString TUniApplication::Title() {
    return QApplication::applicationDisplayName();
}

void TUniApplication::SetTitle(const QString& title) {
    QApplication::setApplicationDisplayName(title);
}

void TUniApplication::SetHint(const QString& hint) {
    if (hint == hint_)
        return;
    hint_ = hint;
    emit HintChanged(hint_);
}

void TUniApplication::UpdateHint(const QWidget* controlUnderMouse) {
    SetHint(WideGetLongHint(WideGetHint(controlUnderMouse)));
}

bool TUniApplication::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType())
        return false;
    const auto* control = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::Enter: UpdateHint(control); break;
    case QEvent::Leave: UpdateHint(control->isWindow() ? nullptr : control->parentWidget()); break;
    case QEvent::StatusTip: SetHint(static_cast<QStatusTipEvent*>(event)->tip()); break;
    default: break;
    }
    return false;
}

}  // namespace quillix
