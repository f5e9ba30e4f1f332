#pragma once

#include <QRect>

#include "treeview/paint/PaintInfo.h"

namespace quillix {

// The paint loop: visits the rows and columns that lie in a rectangle, and no others.
class TreePainter {
public:
    static constexpr TGridInternalPaintOptions kScreenOptions{
        poBackground, poColumnColor, poDrawFocusRect, poDrawSelection, poDrawDropMark, poGridLines};

    explicit TreePainter(TBaseTreeGrid& tree) : tree_(tree) {}

    // Paints `window`, a rectangle of the unscrolled tree, with its top left corner at `target`.
    // Without poBackground, what is not covered by content is left as it is.
    void PaintTree(QPainter& painter, QRect window, QPoint target,
                   TGridInternalPaintOptions options);
    // Paints a rectangle of the viewport, where the fixed columns stay in place.
    void PaintViewport(QPainter& painter, QRect area);

private:
    TBaseTreeGrid& tree_;
};

}  // namespace quillix
