#include "treeview/input/RubberBand.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QApplication>

#include "treeview/BaseTreeGrid.h"
#include "treeview/header/GridHeader.h"
#include "treeview/input/CellEditing.h"
#include "treeview/nodes/ChangeNotifier.h"
#include "treeview/nodes/GridFocus.h"
#include "treeview/nodes/GridSelection.h"
#include "treeview/nodes/NodeWalker.h"
#include "treeview/view/CellLayout.h"
#include "treeview/view/Repainter.h"
#include "treeview/view/Scroller.h"

namespace quillix {

void RubberBand::Begin(QPoint point, bool inverting, bool onNode) {
    anchor_ = ToTree(point);
    band_ = onNode ? QRect(anchor_, anchor_) : QRect();
    inverting_ = inverting;
    tree_.DoStateChange({tsDrawSelPending});
}

void RubberBand::MoveTo(QPoint point) {
    mouse_ = point;
    if (tree_.Has(tsDrawSelPending)) {
        const QPoint way = ToTree(point) - anchor_;
        if (std::max(qAbs(way.x()), qAbs(way.y())) <= QApplication::startDragDistance())
            return;
        if (tree_.Has(tsClearPending))
            tree_.Selection().ClearSelection();
        tree_.Editing().DropPendingEdit();
        tree_.DoStateChange({tsDrawSelecting}, {tsDrawSelPending, tsClearPending});
        tree_.Focus().MoveTo(tree_.Focus().FocusedNode(), tree_.Header().MainColumn());
    }
    Follow();
}

void RubberBand::Follow() {
    if (tree_.Has(tsDrawSelecting))
        Resize(QRect::span(anchor_, ToTree(mouse_)));
}

void RubberBand::End() {
    if (tree_.Has(tsDrawSelecting))
        tree_.Repaints().Invalidate();
    tree_.DoStateChange({}, {tsDrawSelPending, tsDrawSelecting});
}

bool RubberBand::IsMouseSelecting() const {
    return tree_.TreeStates().HasAny({tsDrawSelPending, tsDrawSelecting});
}

QRect RubberBand::Rect() const {
    return tree_.Has(tsDrawSelecting) ? band_ : QRect();
}

QPoint RubberBand::ToTree(QPoint point) const {
    if (point.x() >= tree_.Header().Columns().GetVisibleFixedWidth())
        point.rx() -= tree_.Scroll().OffsetX();
    const int height = std::max(tree_.Rows().Height(), tree_.viewport()->height());
    return {std::clamp(point.x(), 0, tree_.Cells().RowWidth()),
            std::clamp(point.y() - tree_.Scroll().OffsetY(), 0, height)};
}

void RubberBand::Resize(QRect band) {
    const QRect old = std::exchange(band_, band);
    if (old == band)
        return;
    // Unless the sides matter and have moved, only the rows that an edge has passed can change.
    QRect swept = old | band;
    if (!old.isEmpty() && (tree_.Has(toSimpleDrawSelection) ||
                           (old.left() == band.left() && old.right() == band.right()))) {
        if (old.top() == band.top())
            swept.setTop(std::min(old.bottom(), band.bottom()));
        else if (old.bottom() == band.bottom())
            swept.setBottom(std::max(old.top(), band.top()));
    }

    std::vector<PGridNode> added;
    std::vector<PGridNode> removed;
    // Measuring a label asks for its text, and a handler that deletes nodes then ends the walk.
    const WalkScope walk;
    for (RowPosition row = tree_.Rows().RowAt(swept.top());
         row.node && row.top <= swept.bottom();) {
        const bool inside = Touches(band, row.node, row.top);
        const bool was = Touches(old, row.node, row.top);
        if (NodeStore::Gone(row.node))
            break;
        if (inside != was)
            ((inverting_ ? !row.node->Has(vsSelected) : inside) ? added : removed)
                .push_back(row.node);
        row.top += row.node->NodeHeight;
        row.node = tree_.Walk().GetNextVisible(row.node);
    }
    std::erase_if(added, NodeStore::Gone);
    std::erase_if(removed, NodeStore::Gone);
    tree_.Updates().Quietly([&] {
        tree_.Selection().RemoveFromSelection(removed);
        tree_.Selection().AddToSelection(added);
    });
}

bool RubberBand::Touches(QRect band, PGridNode node, int top) const {
    QRect area(0, top, tree_.Cells().RowWidth() + 1, node->NodeHeight);
    if (!band.intersects(area) || tree_.Has(toSimpleDrawSelection))
        return band.intersects(area);
    const TColumnIndex main = tree_.Header().MainColumn();
    if (main != NoColumn) {
        area.moveLeft(tree_.Header().Columns()[main].Left());
        area.setWidth(tree_.Cells().SpanEmptyColumns(node, main).width);
    }
    const CellGeometry cell = tree_.Cells().Geometry(node, main, area);
    return !NodeStore::Gone(node) && band.intersects(cell.Label(tree_.GetCellWidth(node, main)));
}

}  // namespace quillix
