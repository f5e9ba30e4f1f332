#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

#include "treeview/GridTypes.h"

namespace quillix {

// With toAutoScroll, scrolls while a drag or a rubber band rests near an edge of the viewport.
class AutoScroller final : public QObject {
public:
    explicit AutoScroller(TBaseTreeGrid& tree);

    // The mouse is at `point` of the viewport. Scrolling starts after AutoScrollDelay.
    void DoAutoScroll(QPoint point);
    void Stop();
    bool CanAutoScroll() const;
    // The edges that the point is near, and beyond which there is more to see.
    Qt::Edges DetermineScrollDirections(QPoint point) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DoTimerScroll();

    TBaseTreeGrid& tree_;
    QTimer timer_;
    QPoint point_;
};

}  // namespace quillix
