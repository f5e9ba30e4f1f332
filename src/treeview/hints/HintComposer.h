#pragma once

#include "treeview/GridTypes.h"
#include "treeview/hints/TreeGridHintWindow.h"

namespace quillix {

// Decides what the hint at a point says, and where it stands.
class HintComposer {
public:
    // `mouse` is on the screen.
    HintComposer(TBaseTreeGrid& tree, QPoint mouse) : tree_(tree), mouse_(mouse) {}

    TGridHintData ForColumn(TColumnIndex column) const;
    // By the tree's HintMode. `node` may be null.
    TGridHintData ForCell(PGridNode node, TColumnIndex column) const;

private:
    TGridHintData Plain(const QString& text, TColumnIndex column) const;
    TGridHintData Drawn(PGridNode node, TColumnIndex column) const;
    TGridHintData Tooltip(PGridNode node, TColumnIndex column) const;
    bool IsCutOff(PGridNode node, TColumnIndex column) const;
    QRect BesideMouse(QSize size) const;
    Qt::LayoutDirection DirectionOf(TColumnIndex column) const;

    TBaseTreeGrid& tree_;
    QPoint mouse_;
};

}  // namespace quillix
