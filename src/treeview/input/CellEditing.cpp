#include "treeview/input/CellEditing.h"

#include "treeview/BaseTreeGrid.h"
#include "treeview/GridError.h"
#include "treeview/header/GridHeader.h"
#include "treeview/nodes/GridFocus.h"
#include "treeview/nodes/NodeInitializer.h"
#include "treeview/nodes/TreeBoundary.h"
#include "treeview/view/CellLayout.h"
#include "treeview/view/Repainter.h"
#include "treeview/view/Scroller.h"

// A link's operations run the owner's handlers, which may end the edit themselves. So each call is
// made through a copy of the pointer, and link_ is looked at again afterwards. A link may be the
// owner's own, which may delete nodes as a handler may: what calls one runs inside the boundary.

namespace quillix {

CellEditing::CellEditing(TBaseTreeGrid& tree) : tree_(tree), node_(tree.Nodes()) {
    delay_.setSingleShot(true);
    delay_.callOnTimeout([this] {
        DropPendingEdit();
        if (!link_)
            DoEdit(tree_.Focus().ColumnOrMain());
    });
}

bool CellEditing::EditNode(PGridNode node, TColumnIndex column) {
    GridAssert(node, "Node must not be nil.");
    GridAssert(column >= NoColumn && column < tree_.Header().Columns().Count(),
               "Column must be a valid column index (-1 if no header is shown).");
    if (link_)
        return true;
    if (tree_.Has(toReadOnly))
        return false;
    DropPendingEdit();
    tree_.Focus().SetFocusedNode(node);
    if (tree_.Focus().FocusedNode() == node && CanEdit(node, column))
        DoEdit(column);
    return IsEditing();
}

bool CellEditing::EndEditNode() {
    DropPendingEdit();
    const std::shared_ptr<IGridEditLink> link = link_;
    if (!link)
        return true;
    const TreeBoundary inside;
    if (link->EndEdit() && link == link_) {
        Finish();
        if (node_)
            tree_.OnEdited.Tell(WalkScope(), node_, column_);
        else
            tree_.OnEditCancelled(column_);
    }
    return !link_;
}

bool CellEditing::CancelEditNode() {
    DropPendingEdit();
    const std::shared_ptr<IGridEditLink> link = link_;
    if (!link)
        return true;
    const TreeBoundary inside;
    if (link->CancelEdit() && link == link_) {
        Finish();
        tree_.OnEditCancelled(column_);
    }
    return !link_;
}

void CellEditing::Abandon() {
    if (CancelEditNode())
        return;
    Finish();
    tree_.OnEditCancelled(column_);
}

bool CellEditing::IsEditing() const {
    return link_ != nullptr;
}

bool CellEditing::CanEdit(PGridNode node, TColumnIndex column) const {
    if (!tree_.isEnabled() || tree_.Has(toReadOnly))
        return false;
    bool allowed = tree_.Has(toEditable);
    return tree_.OnEditing(WalkScope(), node, column, allowed) && allowed;
}

void CellEditing::EditAfterDelay() {
    delay_.start(tree_.Behaviour().EditDelay);
}

void CellEditing::DropPendingEdit() {
    if (!tree_.Has(tsEditPending))
        return;
    delay_.stop();
    tree_.DoStateChange({}, {tsEditPending});
}

// Measuring the cell asks the owner for its image and text, and that handler may delete the node,
// clear the tree or end the edit: after each question the edit goes on only if it is still the
// same edit of a node that is still there.
void CellEditing::UpdateEditBounds() {
    const std::shared_ptr<IGridEditLink> link = link_;
    if (!link || !node_)
        return;
    const TreeBoundary inside;
    const TTreeGridColumns& columns = tree_.Header().Columns();
    if (!FullyVisible(node_) || (column_ != NoColumn && !columns[column_].Has(coVisible))) {
        Abandon();
        return;
    }
    const auto same = [&] { return link == link_ && node_; };
    const CellGeometry cell = tree_.Cells().Geometry(node_, column_);
    if (!same())
        return;
    QRect bounds = cell.content;
    if (!node_->Has(vsMultiline)) {
        const int width = tree_.GetCellWidth(node_, column_);
        if (!same())
            return;
        bounds = cell.Label(width, true);
    }
    if (tree_.Has(toGridExtensions)) {
        if (cell.alignment == taLeftJustify)
            bounds.setRight(cell.content.right());
        else
            bounds.setLeft(cell.content.left());
    }
    if (tree_.Has(toShowHorzGridLines))
        bounds.adjust(0, 0, 0, -1);
    link->SetBounds(bounds);
}

void CellEditing::DoEdit(TColumnIndex column) {
    const TreeBoundary inside;
    node_ = tree_.Initializer().Ready(tree_.Focus().FocusedNode());
    if (!node_ || node_->Has(vsDisabled) || tree_.Has(toReadOnly))
        return;
    column_ = column;
    const std::shared_ptr<IGridEditLink> link = tree_.DoCreateEditor(node_, column);
    if (!link)
        return;
    tree_.Scroll().ScrollIntoView(node_, tree_.Has(toCenterScrollIntoView));
    if (!node_ || !FullyVisible(node_))
        return;
    if (!tree_.Has(toDisableAutoscrollOnEdit))
        tree_.Scroll().ScrollSidewaysTo(node_, column);
    // Scrolling measures the cell's text, and its handler may delete the node.
    if (!node_ || !link->PrepareEdit(tree_, node_, column))
        return;

    link_ = link;
    tree_.DoStateChange({tsEditing});
    UpdateEditBounds();
    tree_.Repaints().InvalidateRow(node_);
    if (link == link_ && !link->BeginEdit())
        Finish();
}

void CellEditing::Finish() {
    link_.reset();
    tree_.DoStateChange({}, {tsEditing});
    tree_.Repaints().InvalidateRow(node_);
}

}  // namespace quillix
