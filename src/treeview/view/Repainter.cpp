#include "treeview/view/Repainter.h"

#include <algorithm>

#include "treeview/BaseTreeGrid.h"
#include "treeview/header/GridHeader.h"
#include "treeview/nodes/ChangeNotifier.h"
#include "treeview/view/RowIndex.h"
#include "treeview/view/Scroller.h"

namespace quillix {

bool Repainter::Wanted() const {
    return !allPending_ && !tree_.Updates().Updating() && tree_.isVisible();
}

QRect Repainter::RowRect(PGridNode node) const {
    if (!UnlessRoot(node) || !FullyVisible(node))
        return {};
    return {0, RowIndex::TopOf(node) + tree_.Scroll().OffsetY(), tree_.viewport()->width(),
            node->NodeHeight};
}

void Repainter::Update(QRect rect) const {
    if (rect.intersects(tree_.viewport()->rect()))
        tree_.viewport()->update(rect);
}

void Repainter::Invalidate() {
    if (!Wanted())
        return;
    allPending_ = true;
    tree_.viewport()->update();
}

void Repainter::InvalidateRow(PGridNode node) {
    if (Wanted())
        Update(RowRect(node));
}

void Repainter::InvalidateToBottom(PGridNode node) {
    if (!UnlessRoot(node)) {
        Invalidate();
    } else if (Wanted() && FullyVisible(node)) {
        const QRect client = tree_.viewport()->rect();
        Update(client.translated(0, std::max(RowRect(node).top(), 0)));
    }
}

void Repainter::InvalidateColumn(TColumnIndex column) {
    const TTreeGridColumns& columns = tree_.Header().Columns();
    if (Wanted() && columns.IsValidColumn(column))
        Update({columns[column].GetLeft(), 0, columns[column].Width(), tree_.viewport()->height()});
}

void Repainter::RepaintNode(PGridNode node) {
    if (const QRect row = RowRect(node); row.intersects(tree_.viewport()->rect()))
        tree_.viewport()->repaint(row);
}

}  // namespace quillix
