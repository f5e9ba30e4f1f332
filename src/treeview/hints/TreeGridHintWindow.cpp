#include "treeview/hints/TreeGridHintWindow.h"

#include <algorithm>

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

namespace quillix {

QRect KeptOnScreen(QRect rect, const QRect& screen) {
    rect.moveRight(std::min(rect.right(), screen.right()));
    rect.moveBottom(std::min(rect.bottom(), screen.bottom()));
    rect.moveTo(std::max(rect.left(), screen.left()), std::max(rect.top(), screen.top()));
    return rect;
}

TTreeGridHintWindow::TTreeGridHintWindow(QWidget& tree)
    : QWidget(&tree, Qt::ToolTip | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus) {
    setObjectName("HintWindow");
    setAttribute(Qt::WA_ShowWithoutActivating);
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

void TTreeGridHintWindow::paintEvent(QPaintEvent*) {
    const QPalette colors = QToolTip::palette();
    const QRect whole({}, hint_.bounds.size());
    QPainter painter(this);
    painter.translate(0, height() - whole.height());  // a sliding hint shows its bottom first
    painter.fillRect(whole, colors.toolTipBase());
    painter.setPen(colors.color(QPalette::ToolTipText));
    painter.drawRect(whole.adjusted(0, 0, -1, -1));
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
