#include "treeview/drag/AutoScroller.h"

#include <algorithm>

#include <QMouseEvent>

#include "treeview/BaseTreeGrid.h"
#include "treeview/drag/GridDropSite.h"
#include "treeview/header/GridHeader.h"
#include "treeview/nodes/NodeStore.h"
#include "treeview/nodes/TreeBoundary.h"
#include "treeview/view/Scroller.h"

namespace quillix {
namespace {

// Steps that come faster than the screen's frames would only make the rows shoot past.
constexpr int kShortestInterval = 16;

}  // namespace

AutoScroller::AutoScroller(TBaseTreeGrid& tree) : tree_(tree) {
    connect(&timer_, &QTimer::timeout, this, &AutoScroller::DoTimerScroll);
    tree.viewport()->installEventFilter(this);
}

bool AutoScroller::eventFilter(QObject*, QEvent* event) {
    const TreeBoundary inside;
    if (event->type() == QEvent::MouseMove && tree_.Has(tsDrawSelecting))
        DoAutoScroll(static_cast<QMouseEvent*>(event)->pos());
    else if (event->type() == QEvent::MouseButtonRelease)
        Stop();
    return false;
}

bool AutoScroller::CanAutoScroll() const {
    return tree_.Has(toAutoScroll) && !tree_.Header().IsBusy() &&
           (tree_.DropSite().IsDropTarget() || tree_.Has(tsDrawSelecting));
}

Qt::Edges AutoScroller::DetermineScrollDirections(QPoint point) const {
    const Scroller& scroll = tree_.Scroll();
    const QSize view = tree_.viewport()->size();
    const int zone = tree_.Nodes().DefaultNodeHeight();
    Qt::Edges edges;
    edges.setFlag(Qt::LeftEdge, point.x() < zone && scroll.OffsetX() < 0);
    edges.setFlag(Qt::TopEdge, point.y() < zone && scroll.OffsetY() < 0);
    edges.setFlag(Qt::RightEdge, point.x() > view.width() - zone &&
                                     view.width() - scroll.OffsetX() < scroll.RangeX());
    edges.setFlag(Qt::BottomEdge, point.y() > view.height() - zone &&
                                      view.height() - scroll.OffsetY() < scroll.RangeY());
    return edges;
}

void AutoScroller::DoAutoScroll(QPoint point) {
    point_ = point;
    if (!CanAutoScroll() || !DetermineScrollDirections(point)) {
        Stop();
    } else if (!timer_.isActive()) {
        tree_.DoStateChange({tsScrollPending});
        timer_.start(tree_.Behaviour().AutoScrollDelay);
    }
}

void AutoScroller::Stop() {
    timer_.stop();
    tree_.DoStateChange({}, {tsScrollPending, tsScrolling});
}

void AutoScroller::DoTimerScroll() {
    const Qt::Edges edges = DetermineScrollDirections(point_);
    if (!CanAutoScroll() || !edges) {
        Stop();
        return;
    }
    tree_.DoStateChange({tsScrolling}, {tsScrollPending});
    timer_.setInterval(std::max(tree_.Behaviour().AutoScrollInterval, kShortestInterval));

    Scroller& scroll = tree_.Scroll();
    const TScrollBarOptions& options = scroll.ScrollBarOptions();
    const QSize step = QSize(options.HorizontalIncrement, options.VerticalIncrement)
                           .boundedTo(tree_.viewport()->size());
    const auto sign = [&](Qt::Edge back, Qt::Edge onward) {
        return int{edges.testFlag(back)} - int{edges.testFlag(onward)};
    };
    scroll.SetOffsetXY(scroll.Offset() + QPoint(step.width() * sign(Qt::LeftEdge, Qt::RightEdge),
                                                step.height() * sign(Qt::TopEdge, Qt::BottomEdge)));
    tree_.DropSite().ContentScrolled();
}

}  // namespace quillix
