#include "treeview/DrawTreeGrid.h"

namespace quillix {

int TCustomDrawTreeGrid::GetCellWidth(PGridNode node, TColumnIndex column) {
    int width = 2 * Appearance().TextMargin;
    OnGetNodeWidth(node, column, width);
    return width;
}

void TCustomDrawTreeGrid::PaintCell(const TGridPaintInfo& info) {
    OnDrawNode(info);
}

}  // namespace quillix
