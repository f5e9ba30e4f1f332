#include "treeview/nodes/GridFocus.h"

#include <algorithm>

#include "treeview/BaseTreeGrid.h"
#include "treeview/header/GridHeader.h"
#include "treeview/input/CellEditing.h"
#include "treeview/nodes/GridExpansion.h"
#include "treeview/view/GridAccessibility.h"
#include "treeview/view/Scroller.h"

namespace quillix {

GridFocus::GridFocus(TBaseTreeGrid& tree) : tree_(tree), node_(tree.Nodes()) {}

TColumnIndex GridFocus::ColumnOrMain() const {
    return tree_.Header().Columns().IsValidColumn(column_) ? column_ : tree_.Header().MainColumn();
}

void GridFocus::SetFocusedNode(PGridNode node) {
    const NodeRef target(tree_.Nodes(), UnlessRoot(node));
    if (target == node_ || !tree_.Editing().EndEditNode())
        return;
    if (MayMoveTo(target, column_))
        MoveTo(target, column_);
}

void GridFocus::SetFocusedColumn(TColumnIndex column) {
    if (column == column_ || !MayMoveTo(node_, column))
        return;
    tree_.Editing().CancelEditNode();
    MoveTo(node_, column);
    ScrollToFocus(!tree_.Has(toDisableAutoscrollOnFocus));
}

bool GridFocus::MayMoveTo(PGridNode node, TColumnIndex column) const {
    return Allows(tree_.OnFocusChanging, WalkScope(), node_, node, column_, column);
}

void GridFocus::MoveTo(PGridNode node, TColumnIndex column) {
    if (node == node_ && column == column_)
        return;
    const PGridNode previous = node_;
    node_ = node;
    column_ = column;
    tree_.InvalidateNode(previous);
    tree_.InvalidateNode(node);
    if (node != previous) {
        if (tree_.Has(toAutoExpand))
            AutoExpand(previous);
        ScrollToFocus(false);
        AnnounceFocusedRow(tree_);
    }
    tree_.OnFocusChanged.Tell(WalkScope(), node_, column_);
}

void GridFocus::Abandon() {
    const PGridNode leaving = node_;
    bool allowed = true;
    tree_.OnFocusChanging.Tell(WalkScope(), leaving, nullptr, column_, column_, allowed);
    if (leaving && node_ == leaving)
        MoveTo(nullptr, column_);
}

void GridFocus::ScrollToFocus(bool horizontally) {
    // Centring a row that was just clicked would pull it away from under the mouse.
    const bool center = tree_.Has(toCenterScrollIntoView) && !tree_.Has(tsLeftButtonDown);
    tree_.Scroll().ScrollIntoView(node_, center, horizontally);
}

void GridFocus::AutoExpand(PGridNode previous) {
    if (!HasAsParent(node_, previous))
        tree_.Expansion().SetExpanded(previous, false);
    tree_.Expansion().SetExpanded(node_, true);
}

void GridFocus::EnsureVisibleColumn() {
    const TTreeGridColumns& columns = tree_.Header().Columns();
    const auto shown = [&](TColumnIndex column) {
        return columns.IsValidColumn(column) && columns[column].Has(coVisible);
    };
    if (shown(column_))
        return;
    const TColumnIndex main = tree_.Header().MainColumn();
    column_ = shown(main) ? main : std::max(columns.GetFirstVisibleColumn(), NoColumn);
}

void GridFocus::ColumnsChanged() {
    if (!tree_.Has(toExtendedFocus))
        column_ = tree_.Header().MainColumn();
    if (column_ != NoColumn)
        EnsureVisibleColumn();
}

}  // namespace quillix
