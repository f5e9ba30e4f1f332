#pragma once

#include <QPoint>
#include <QRect>

#include "treeview/nodes/GridNode.h"

namespace quillix {

// Selection by a rectangle drawn with the mouse. Points are the viewport's.
class RubberBand {
public:
    explicit RubberBand(TBaseTreeGrid& tree) : tree_(tree) {}

    // With `inverting`, nodes that enter or leave the band change sides. `onNode` says that the
    // click itself deals with the node under the point.
    void Begin(QPoint point, bool inverting, bool onNode);
    void MoveTo(QPoint point);
    // The content has moved under the mouse.
    void Follow();
    void End();

    bool IsMouseSelecting() const;
    // In the tree's own coordinates; empty until the band has been drawn out.
    QRect Rect() const;

private:
    QPoint ToTree(QPoint point) const;
    void Resize(QRect band);
    bool Touches(QRect band, PGridNode node, int top) const;

    TBaseTreeGrid& tree_;
    QPoint anchor_;
    QPoint mouse_;
    QRect band_;
    bool inverting_ = false;
};

}  // namespace quillix
