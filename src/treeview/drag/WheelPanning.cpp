#include "treeview/drag/WheelPanning.h"

#include <algorithm>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include "treeview/BaseTreeGrid.h"
#include "treeview/drag/AutoScroller.h"
#include "treeview/header/GridHeader.h"
#include "treeview/nodes/TreeBoundary.h"
#include "treeview/view/Scroller.h"

namespace quillix {
namespace {

constexpr int kStepInterval = 20;
constexpr int kDeadZone = 8;
constexpr int kImageSize = 32;

int BeyondDeadZone(int distance) {
    return distance - std::clamp(distance, -kDeadZone, kDeadZone);
}

Qt::Edges EdgesOf(Qt::Orientations axes) {
    Qt::Edges edges;
    if (axes.testFlag(Qt::Horizontal))
        edges |= Qt::LeftEdge | Qt::RightEdge;
    if (axes.testFlag(Qt::Vertical))
        edges |= Qt::TopEdge | Qt::BottomEdge;
    return edges;
}

}  // namespace

WheelPanning::WheelPanning(TBaseTreeGrid& tree) : tree_(tree) {
    connect(&timer_, &QTimer::timeout, this,
            [this] { tree_.Scroll().SetOffsetXY(tree_.Scroll().Offset() - speed_); });
    tree.installEventFilter(this);
    tree.viewport()->installEventFilter(this);
}

Qt::Orientations WheelPanning::Axes() const {
    Qt::Orientations axes;
    axes.setFlag(Qt::Horizontal, tree_.Scroll().RangeX() > tree_.viewport()->width());
    axes.setFlag(Qt::Vertical, tree_.Scroll().RangeY() > tree_.viewport()->height());
    return axes;
}

void WheelPanning::StartWheelPanning(QPoint anchor) {
    StopWheelPanning();
    tree_.AutoScroll().Stop();
    tree_.setFocus(Qt::MouseFocusReason);
    tree_.DoStateChange({tsWheelPanning});
    anchor_ = anchor;
    speed_ = {};

    // A child of the tree, not of the viewport, whose children move when it scrolls.
    marker_ = new QLabel(&tree_);
    marker_->setObjectName("PanningAnchor");
    marker_->setAttribute(Qt::WA_TransparentForMouseEvents);
    marker_->setPixmap(Arrows(EdgesOf(Axes()), true));
    marker_->resize(kImageSize, kImageSize);
    marker_->move(tree_.viewport()->mapToParent(anchor) - QPoint(kImageSize, kImageSize) / 2);
    marker_->show();

    tree_.viewport()->grabMouse();
    QGuiApplication::setOverrideCursor(QCursor(Arrows(EdgesOf(Axes()), false)));
    timer_.start(kStepInterval);
}

void WheelPanning::StopWheelPanning() {
    if (!Active())
        return;
    timer_.stop();
    QGuiApplication::restoreOverrideCursor();
    tree_.viewport()->releaseMouse();
    delete marker_;
    tree_.DoStateChange({}, {tsWheelPanning, tsWheelScrolling});
}

bool WheelPanning::eventFilter(QObject* watched, QEvent* event) {
    const TreeBoundary inside;
    const QEvent::Type type = event->type();
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (!Active()) {
        if (!press || watched == &tree_ || !MayStart(static_cast<QMouseEvent&>(*event)))
            return false;
        StartWheelPanning(static_cast<QMouseEvent*>(event)->pos());
        return true;
    }

    if (type == QEvent::MouseMove)
        Follow(static_cast<QMouseEvent&>(*event));
    else if (press || type == QEvent::Wheel || type == QEvent::FocusOut || type == QEvent::Hide ||
             (type == QEvent::MouseButtonRelease && tree_.Has(tsWheelScrolling)))
        StopWheelPanning();
    return press || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
}

bool WheelPanning::MayStart(const QMouseEvent& event) const {
    return event.buttons() == Qt::MiddleButton && tree_.Has(toWheelPanning) &&
           !tree_.Header().IsBusy() && Axes();
}

void WheelPanning::Follow(const QMouseEvent& event) {
    const QPoint distance = event.pos() - anchor_;
    speed_ = {BeyondDeadZone(distance.x()), BeyondDeadZone(distance.y())};
    if (!speed_.isNull() && event.buttons().testFlag(Qt::MiddleButton))
        tree_.DoStateChange({tsWheelScrolling});
    AdjustPanningCursor();
}

void WheelPanning::AdjustPanningCursor() {
    Qt::Edges heading;
    heading.setFlag(Qt::LeftEdge, speed_.x() < 0);
    heading.setFlag(Qt::RightEdge, speed_.x() > 0);
    heading.setFlag(Qt::TopEdge, speed_.y() < 0);
    heading.setFlag(Qt::BottomEdge, speed_.y() > 0);
    const Qt::Edges possible = EdgesOf(Axes());
    heading &= possible;
    QGuiApplication::changeOverrideCursor(QCursor(Arrows(heading ? heading : possible, false)));
}

QPixmap WheelPanning::Arrows(Qt::Edges directions, bool onDisc) const {
    constexpr double kCentre = kImageSize / 2.0;
    constexpr double kDotRadius = 2.5;
    constexpr double kQuarterTurn = 90;
    const QPolygonF upward({{-5, -7}, {5, -7}, {0, -13}});

    QPixmap pixmap(QSize(kImageSize, kImageSize) * tree_.devicePixelRatio());
    pixmap.setDevicePixelRatio(tree_.devicePixelRatio());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(kCentre, kCentre);
    if (onDisc) {
        painter.setPen(Qt::darkGray);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(), kCentre - 1, kCentre - 1);
    }
    painter.setPen(Qt::white);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(), kDotRadius, kDotRadius);
    for (const Qt::Edge edge : {Qt::TopEdge, Qt::RightEdge, Qt::BottomEdge, Qt::LeftEdge}) {
        if (directions.testFlag(edge))
            painter.drawPolygon(upward);
        painter.rotate(kQuarterTurn);
    }
    return pixmap;
}

}  // namespace quillix
