#include "treeview/input/KeyNavigation.h"

#include "treeview/BaseTreeGrid.h"
#include "treeview/header/GridHeader.h"
#include "treeview/input/CellEditing.h"
#include "treeview/nodes/ChangeNotifier.h"
#include "treeview/nodes/GridExpansion.h"
#include "treeview/nodes/GridFocus.h"
#include "treeview/nodes/GridSelection.h"
#include "treeview/nodes/NodeWalker.h"
#include "treeview/view/RowIndex.h"
#include "treeview/view/Scroller.h"

namespace quillix {

bool KeyNavigation::Handle(int key, Qt::KeyboardModifiers shift) {
    if (shift & (Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (shift == Qt::ControlModifier && Scroll(key))
        return true;
    const std::optional<Cell> cell = Destination(key, shift);
    if (cell && cell->node) {
        const bool extend = shift.testFlag(Qt::ShiftModifier) && tree_.Has(toMultiSelect) &&
                            key != Qt::Key_Backspace && key != Qt::Key_Tab &&
                            key != Qt::Key_Backtab;
        const bool arrow =
            key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
        GoTo(*cell, extend, arrow);
    }
    return cell.has_value();
}

bool KeyNavigation::Scroll(int key) {
    Scroller& scroller = tree_.Scroll();
    const int row = tree_.Nodes().DefaultNodeHeight();
    const int page = tree_.viewport()->height();
    const int indent = tree_.Appearance().Indent;
    QPoint step;
    switch (key) {
    case Qt::Key_Up: step = {0, row}; break;
    case Qt::Key_Down: step = {0, -row}; break;
    case Qt::Key_PageUp: step = {0, page}; break;
    case Qt::Key_PageDown: step = {0, -page}; break;
    case Qt::Key_Left: step = {indent, 0}; break;
    case Qt::Key_Right: step = {-indent, 0}; break;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (tree_.Has(toGridExtensions))
            return false;
        step = QPoint(scroller.RangeX(), scroller.RangeY()) * (key == Qt::Key_Home ? 1 : -1);
        break;
    default: return false;
    }
    scroller.SetOffsetXY(scroller.Offset() + step);
    return true;
}

std::optional<KeyNavigation::Cell> KeyNavigation::Destination(int key,
                                                              Qt::KeyboardModifiers shift) {
    const PGridNode focused = tree_.Focus().FocusedNode();
    const TColumnIndex column = tree_.Focus().ColumnOrMain();
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down: return Cell{Neighbour(key == Qt::Key_Down), column};
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return Cell{PageAway(key == Qt::Key_PageDown), column};
    case Qt::Key_Home:
    case Qt::Key_End: return Edge(key == Qt::Key_End, shift.testFlag(Qt::ControlModifier));
    case Qt::Key_Left:
    case Qt::Key_Right: return Sideways(key == Qt::Key_Right);
    case Qt::Key_Backspace: return Cell{focused ? UnlessRoot(focused->Parent) : nullptr, column};
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (!tree_.Has(toExtendedFocus) || !tree_.Header().UseColumns())
            return std::nullopt;
        return NextCell(key == Qt::Key_Tab && !shift.testFlag(Qt::ShiftModifier));
    default: return std::nullopt;
    }
}

// At the end of the list the focused node is the answer, so that the key still selects it.
PGridNode KeyNavigation::Neighbour(bool forward) const {
    const NodeWalker& walk = tree_.Walk();
    const PGridNode focused = tree_.Focus().FocusedNode();
    if (!focused)
        return forward ? walk.GetFirstVisible() : walk.GetLastVisible();
    const PGridNode node =
        forward ? walk.GetNextVisible(focused) : walk.GetPreviousVisible(focused);
    return node ? node : focused;
}

PGridNode KeyNavigation::PageAway(bool forward) const {
    const NodeWalker& walk = tree_.Walk();
    PGridNode node = tree_.Focus().FocusedNode();
    if (!node)
        return forward ? walk.GetLastVisible() : walk.GetFirstVisible();
    // One row at the least, and as many more as fit on a page. Measuring a row may delete nodes;
    // then the walk stops where it stands.
    const WalkScope scope;
    for (int way = 0;;) {
        const PGridNode next = forward ? walk.GetNextVisible(node) : walk.GetPreviousVisible(node);
        const int height = tree_.Rows().GetNodeHeight(next);
        if (NodeStore::Gone(node))
            return nullptr;
        if (!next || NodeStore::Gone(next) ||
            (way > 0 && way + height > tree_.viewport()->height()))
            return node;
        way += height;
        node = next;
    }
}

KeyNavigation::Cell KeyNavigation::Edge(bool forward, bool control) const {
    Cell cell{forward ? tree_.Walk().GetLastVisible() : tree_.Walk().GetFirstVisible(),
              tree_.Focus().ColumnOrMain()};
    if (!tree_.Has(toGridExtensions))
        return cell;
    if (!control && tree_.Focus().FocusedNode())
        cell.node = tree_.Focus().FocusedNode();
    if (cell.node && !tree_.Has(toFullRowSelect) && tree_.Has(toExtendedFocus)) {
        if (const TColumnIndex column = AllowedColumn(cell.node, NoColumn, !forward); column >= 0)
            cell.column = column;
    }
    return cell;
}

KeyNavigation::Cell KeyNavigation::Sideways(bool forward) {
    const PGridNode focused = tree_.Focus().FocusedNode();
    const TColumnIndex column = tree_.Focus().ColumnOrMain();
    if (!focused)
        return {};
    if (tree_.Has(toExtendedFocus) && tree_.Has(toGridExtensions)) {
        const TColumnIndex next = AllowedColumn(focused, column, forward);
        return next == InvalidColumn ? Cell{} : Cell{focused, next};
    }
    if (focused->Has(vsHasChildren) && focused->Has(vsExpanded) != forward) {
        tree_.Expansion().ToggleNode(focused);
        return {};
    }
    return {forward ? tree_.Walk().GetFirstVisibleChild(focused) : UnlessRoot(focused->Parent),
            column};
}

KeyNavigation::Cell KeyNavigation::NextCell(bool forward) const {
    const NodeWalker& walk = tree_.Walk();
    const PGridNode focused = tree_.Focus().FocusedNode();
    Cell cell = focused ? Cell{focused, tree_.Focus().ColumnOrMain()} : Cell{Neighbour(forward)};
    // OnFocusChanging is asked on the way, and may delete nodes.
    const WalkScope scope;
    while (cell.node) {
        cell.column = AllowedColumn(cell.node, cell.column, forward);
        if (NodeStore::Gone(cell.node))
            return {};
        if (cell.column != InvalidColumn)
            break;
        cell = {forward ? walk.GetNextVisible(cell.node) : walk.GetPreviousVisible(cell.node)};
    }
    return cell;
}

TColumnIndex KeyNavigation::AllowedColumn(PGridNode node, TColumnIndex column, bool forward) const {
    const TTreeGridColumns& columns = tree_.Header().Columns();
    do {
        if (column == NoColumn)
            column = forward ? columns.GetFirstVisibleColumn() : columns.GetLastVisibleColumn();
        else
            column = forward ? columns.GetNextVisibleColumn(column)
                             : columns.GetPreviousVisibleColumn(column);
    } while (column != InvalidColumn && !tree_.Focus().MayMoveTo(node, column));
    return column;
}

void KeyNavigation::GoTo(Cell cell, bool extend, bool stepwise) {
    GridFocus& focus = tree_.Focus();
    GridSelection& selection = tree_.Selection();
    const NodeRef from(tree_.Nodes(), focus.FocusedNode());
    const NodeRef to(tree_.Nodes(), cell.node);
    const bool otherColumn = cell.column != focus.ColumnOrMain();
    if (!tree_.Editing().EndEditNode() ||
        ((to != from || otherColumn) && !focus.MayMoveTo(to, cell.column)))
        return;
    focus.MoveTo(to, cell.column);
    focus.ScrollToFocus(otherColumn && !tree_.Has(toDisableAutoscrollOnFocus));
    if (!to)
        return;
    if (!extend || !from) {
        selection.SelectOnly(to);
        return;
    }
    // The owner hears of one change, not of the steps that make it.
    tree_.Updates().Quietly([&] {
        if (!selection.RangeAnchor())
            selection.SetRangeAnchor(from);
        if (stepwise)
            selection.ToggleSelection(from, to);
        else
            selection.SelectNodes(from, to, true);
        selection.AddToSelection(to);
    });
}

}  // namespace quillix
