#include "unicode/controls/UniApplication.h"

#include <utility>

#include <QApplication>
#include <QPalette>
#include <QStatusTipEvent>
#include <QWidget>

#include "unicode/controls/Hints.h"

namespace quillix {
namespace {

constexpr float kQuietTextOpacity = 0.65F;

// The themes that Qt brings leave this colour black, even in a dark palette.
void DeriveQuietTextColor() {
    const QPalette& current = QApplication::palette();
    QColor quiet = current.color(QPalette::Active, QPalette::Text);
    quiet.setAlphaF(kQuietTextOpacity);
    if (current.color(QPalette::Active, QPalette::PlaceholderText) == quiet)
        return;
    QPalette changed = current;
    changed.setColor(QPalette::PlaceholderText, quiet);
    QApplication::setPalette(changed);
}

}  // namespace

QEvent::Type HelpContextEvent::Kind() {
    static const auto kKind = static_cast<Type>(registerEventType());
    return kKind;
}

HelpContextEvent::HelpContextEvent(int helpContext, QString helpFile)
    : QEvent(Kind()), context(helpContext), file(std::move(helpFile)) {}

TUniApplication::TUniApplication(QObject* parent) : QObject(parent) {
    QApplication::instance()->installEventFilter(this);
    DeriveQuietTextColor();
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
    if (event->type() == QEvent::ApplicationPaletteChange && watched == QApplication::instance())
        DeriveQuietTextColor();
    if (!watched->isWidgetType())
        return false;
    if (event->type() == HelpContextEvent::Kind()) {
        const auto& request = static_cast<HelpContextEvent&>(*event);
        emit HelpRequested(request.context, request.file);
        return true;
    }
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
