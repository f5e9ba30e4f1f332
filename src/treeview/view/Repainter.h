#pragma once

#include <QRect>

#include "treeview/nodes/GridNode.h"

namespace quillix {

// Asks for parts of the viewport to be painted again. Does nothing inside an update, whose end
// repaints everything, nor while the whole viewport is waiting to be painted.
class Repainter {
public:
    explicit Repainter(TBaseTreeGrid& tree) : tree_(tree) {}

    void Invalidate();
    // Null is allowed.
    void InvalidateRow(PGridNode node);
    void InvalidateToBottom(PGridNode node);
    void InvalidateColumn(TColumnIndex column);
    // Paints the row before it returns.
    void RepaintNode(PGridNode node);

    void Painted() { allPending_ = false; }

private:
    bool Wanted() const;
    QRect RowRect(PGridNode node) const;
    void Update(QRect rect) const;

    TBaseTreeGrid& tree_;
    bool allPending_ = false;
};

}  // namespace quillix
