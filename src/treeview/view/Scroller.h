#pragma once

#include <QPoint>
#include <QTimer>

#include "treeview/GridSettings.h"
#include "treeview/nodes/GridNode.h"

class QWheelEvent;

namespace quillix {

// The scroll position and the scroll bars. The offsets are those of the tree's origin in the
// viewport, so they are zero or negative.
class Scroller {
public:
    explicit Scroller(TBaseTreeGrid& tree);

    QPoint Offset() const { return offset_; }
    int OffsetX() const { return offset_.x(); }
    int OffsetY() const { return offset_.y(); }
    // Keeps within the range, and says whether anything moved.
    bool SetOffsetXY(QPoint offset);
    bool SetOffsetX(int x) { return SetOffsetXY({x, offset_.y()}); }
    bool SetOffsetY(int y) { return SetOffsetXY({offset_.x(), y}); }
    // The size of the content.
    int RangeX() const;
    int RangeY() const;

    PGridNode TopNode() const;
    void SetTopNode(PGridNode node);
    // Opens the node's ancestors if need be. Says whether it had to scroll.
    bool ScrollIntoView(PGridNode node, bool center, bool horizontally = false);
    bool ScrollSidewaysTo(PGridNode node, TColumnIndex column);

    const TScrollBarOptions& ScrollBarOptions() const { return options_; }
    void SetScrollBarOptions(const TScrollBarOptions& options);
    // The offsets follow a new range at once; the bars follow when the event loop runs again.
    void UpdateScrollBars();

    void FollowScrollBars();
    void Wheel(const QWheelEvent& event);

private:
    bool MoveTo(QPoint offset);
    void SetUpScrollBars();
    void SetUpScrollBar(Qt::Orientation orientation, int range, int page, int value);
    void ScrollDownTo(int y);
    void MeasureRows();
    bool Reveal(PGridNode node);

    TBaseTreeGrid& tree_;
    TScrollBarOptions options_;
    QPoint offset_;
    int widestRow_ = 0;
    QTimer barTimer_;
    bool settingBars_ = false;
    Qt::Orientations shownBars_;
};

}  // namespace quillix
