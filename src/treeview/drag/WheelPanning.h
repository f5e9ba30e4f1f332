#pragma once

#include <QLabel>
#include <QPointer>
#include <QTimer>

#include "treeview/GridTypes.h"

class QMouseEvent;

namespace quillix {

// With toWheelPanning, the middle button drops an anchor, and the tree scrolls the faster the
// farther the mouse is from it. After a click this lasts until the next click; if the mouse moves
// while the button is held, until it is let go.
class WheelPanning final : public QObject {
public:
    explicit WheelPanning(TBaseTreeGrid& tree);
    ~WheelPanning() override { StopWheelPanning(); }

    // The anchor is a point of the viewport.
    void StartWheelPanning(QPoint anchor);
    void StopWheelPanning();
    // The directions in which the content does not fit.
    Qt::Orientations Axes() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Active() const { return timer_.isActive(); }
    bool MayStart(const QMouseEvent& event) const;
    void Follow(const QMouseEvent& event);
    void AdjustPanningCursor();
    QPixmap Arrows(Qt::Edges directions, bool onDisc) const;

    TBaseTreeGrid& tree_;
    QTimer timer_;
    QPointer<QLabel> marker_;
    QPoint anchor_;
    QPoint speed_;  // pixels a step, towards the content's end
};

}  // namespace quillix
