#pragma once

#include "treeview/paint/BranchPainter.h"
#include "treeview/paint/PaintInfo.h"

namespace quillix {

// Draws one cell from the back to the front: grid lines, column colour, selection, branches,
// check box, images, and last the content, which is the tree's own business.
// One of these serves one pass of the paint loop.
class CellPainter {
public:
    CellPainter(TBaseTreeGrid& tree, QPainter& painter, TGridInternalPaintOptions options);

    void Paint(PGridNode node, TColumnIndex column, QRect cell, bool lastColumn);

private:
    // Returns the part of the cell that the lines leave free.
    QRect PaintGridLines(const TGridPaintInfo& info, bool lastColumn) const;
    void PaintColumnColor(const TGridPaintInfo& info, QRect area) const;
    // The part of a cell that the selection and the focus rectangle cover.
    QRect MarkedArea(const TGridPaintInfo& info, QRect area) const;
    void PaintSelection(TGridPaintInfo& info, QRect area) const;
    void PaintFocusRect(const TGridPaintInfo& info, QRect area) const;
    void PaintCheck(const TGridPaintInfo& info) const;
    void PaintImage(const TGridPaintInfo& info, const CellImage& image, bool withOverlay) const;

    TBaseTreeGrid& tree_;
    QPainter& painter_;
    TGridInternalPaintOptions options_;
    QColor gridColor_;
    BranchPainter branches_;
};

// The dotted frame of a focused cell or a rubber band.
void PaintDottedFrame(QPainter& painter, QRect rect, const QColor& color);

}  // namespace quillix
