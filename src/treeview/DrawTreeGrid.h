#pragma once

#include "treeview/BaseTreeGrid.h"

namespace quillix {

// A tree whose owner draws the content of the cells.
class TCustomDrawTreeGrid : public TBaseTreeGrid {
    Q_OBJECT

public:
    using TBaseTreeGrid::TBaseTreeGrid;

    Event<const TGridPaintInfo&> OnDrawNode;
    Event<PGridNode, TColumnIndex, int& /*width*/> OnGetNodeWidth;
    Event<PGridNode, TColumnIndex, QSize&> OnGetHintSize;  // empty for no hint
    Event<QPainter&, PGridNode, QRect, TColumnIndex> OnDrawHint;

    int GetCellWidth(PGridNode node, TColumnIndex column) override;
    void PaintCell(const TGridPaintInfo& info) override;
};

}  // namespace quillix
