#include "treeview/view/HeaderLink.h"

#include "treeview/BaseTreeGrid.h"
#include "treeview/drag/AutoScroller.h"
#include "treeview/input/CellEditing.h"
#include "treeview/nodes/ChangeNotifier.h"
#include "treeview/nodes/GridFocus.h"
#include "treeview/nodes/NodeSorter.h"
#include "treeview/view/CellLayout.h"
#include "treeview/view/Scroller.h"

namespace quillix {

int HeaderLink::HeaderOffsetX() const {
    return tree_.Scroll().OffsetX();
}

bool HeaderLink::HeaderUsesThemes() const {
    return tree_.Has(tsUseThemes);
}

QColor HeaderLink::HeaderHotColor() const {
    return tree_.Color(TGridColor::HeaderHotColor);
}

int HeaderLink::WidestCellWidth(TColumnIndex column) {
    return tree_.Cells().GetMaxColumnWidth(column);
}

void HeaderLink::ReserveHeaderSpace(int height) {
    tree_.ReserveHeaderSpace(height);
}

void HeaderLink::ColumnsChanged() {
    tree_.Focus().ColumnsChanged();
    tree_.Updates().LayoutChanged();
}

void HeaderLink::ColumnResized(TColumnIndex) {
    tree_.Rows().ForgetWrappedHeights();
    tree_.Updates().LayoutChanged();
}

void HeaderLink::ColumnsRearranging() {
    tree_.Editing().Abandon();
}

void HeaderLink::MainColumnChanged() {
    tree_.Editing().CancelEditNode();
    tree_.ForgetCellWidths();
    ColumnsChanged();
}

void HeaderLink::SortOrderChanged() {
    tree_.Sorter().AutoSortTree();
}

void HeaderLink::HeaderPressed() {
    tree_.Editing().DropPendingEdit();
    tree_.AutoScroll().Stop();
}

}  // namespace quillix
