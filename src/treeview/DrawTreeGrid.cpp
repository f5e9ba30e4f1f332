#include "treeview/DrawTreeGrid.h"

#include "treeview/nodes/NodeStore.h"
#include "treeview/paint/PaintInfo.h"

namespace quillix {

int TCustomDrawTreeGrid::GetCellWidth(PGridNode node, TColumnIndex column) {
    int width = 2 * Appearance().TextMargin;
    OnGetNodeWidth.Tell(WalkScope(), node, column, width);
    return width;
}

void TCustomDrawTreeGrid::PaintCell(const TGridPaintInfo& info) {
    OnDrawNode.Tell(WalkScope(), info);
}

}  // namespace quillix
