#include "treeview/hints/TreeGridHintWindow.h"

#include <algorithm>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <QWindow>

#include "treeview/nodes/TreeBoundary.h"

namespace quillix {
namespace {

QMouseEvent Retargeted(const QEvent& event, const QWidget& target) {
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    const QPointF point = mouse.globalPosition();
    return QMouseEvent(mouse.type(), target.mapFromGlobal(point), point, mouse.button(),
                       mouse.buttons(), mouse.modifiers());
}

}  // namespace

QRect KeptOnScreen(QRect rect, const QRect& screen) {
    rect.moveRight(std::min(rect.right(), screen.right()));
    rect.moveBottom(std::min(rect.bottom(), screen.bottom()));
    rect.moveTo(std::max(rect.left(), screen.left()), std::max(rect.top(), screen.top()));
    return rect;
}

TTreeGridHintWindow::TTreeGridHintWindow(QWidget& behind)
    : QWidget(&behind, Qt::ToolTip | Qt::WindowDoesNotAcceptFocus), behind_(behind) {
    setObjectName("HintWindow");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMouseTracking(true);
    progress_.setStartValue(0.0);
    progress_.setEndValue(1.0);
    connect(&progress_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& progress) { ShowStep(progress.toDouble()); });
}

void TTreeGridHintWindow::ActivateHint(const TGridHintData& hint, THintAnimationType animation,
                                       int duration) {
    hide();
    if (hint.bounds.isEmpty())
        return;
    const QScreen* display = QGuiApplication::screenAt(hint.bounds.topLeft());
    hint_ = hint;
    hint_.bounds = KeptOnScreen(hint.bounds, (display ? display : screen())->geometry());
    animation_ = duration > 0 ? animation : hatNone;

    ShowStep(0);
    show();
    if (animation_ != hatNone) {
        progress_.setDuration(animation_ == hatFade ? 2 * duration : duration);
        progress_.start();
    }
}

void TTreeGridHintWindow::ShowStep(double progress) {
    QRect shown = hint_.bounds;
    if (animation_ == hatSlide)
        shown.setHeight(std::max(qRound(shown.height() * progress), 1));
    setGeometry(shown);
    if (const double opacity = animation_ == hatFade ? progress : 1; opacity != windowOpacity())
        setWindowOpacity(opacity);
    update();
}

// A tool tip lies right under the pointer, and not every desktop lets clicks through a window.
bool TTreeGridHintWindow::event(QEvent* event) {
    const TreeBoundary inside;
    const auto handOn = [this](QEvent&& copy) {
        QCoreApplication::sendEvent(&behind_, &copy);
        return true;
    };
    switch (event->type()) {
    case QEvent::MouseMove: return handOn(Retargeted(*event, behind_));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // Through the window, so that the release finds the widget after the hint has gone.
        QMouseEvent press = Retargeted(*event, *behind_.window());
        QCoreApplication::sendEvent(behind_.window()->windowHandle(), &press);
        return true;
    }
    case QEvent::Wheel: {
        const auto& wheel = static_cast<QWheelEvent&>(*event);
        const QPointF point = wheel.globalPosition();
        return handOn(QWheelEvent(behind_.mapFromGlobal(point), point, wheel.pixelDelta(),
                                  wheel.angleDelta(), wheel.buttons(), wheel.modifiers(),
                                  wheel.phase(), wheel.inverted()));
    }
    case QEvent::Leave: return handOn(QEvent(QEvent::Leave));
    default: return QWidget::event(event);
    }
}

void TTreeGridHintWindow::paintEvent(QPaintEvent*) {
    const QPalette colors = QToolTip::palette();
    const QRect whole({}, hint_.bounds.size());
    QPainter painter(this);
    painter.translate(0, height() - whole.height());  // a sliding hint shows its bottom first
    painter.fillRect(whole, colors.toolTipBase());
    painter.setPen(Qt::black);
    painter.drawRect(whole.adjusted(0, 0, -1, -1));
    painter.setPen(colors.color(QPalette::ToolTipText));
    painter.setFont(hint_.font);
    painter.setLayoutDirection(hint_.direction);
    if (hint_.draw)
        hint_.draw(painter, whole);
    else
        painter.drawText(hint_.textRect, hint_.textFlags, hint_.text);
}

void TTreeGridHintWindow::hideEvent(QHideEvent*) {
    progress_.stop();
    hint_ = {};
}

}  // namespace quillix
