#pragma once

#include <optional>

#include <QBrush>

#include "treeview/paint/PaintInfo.h"

namespace quillix {

// Draws what lies in the indentation of a row: the tree lines and the expand button.
// One of these serves one pass of the paint loop.
class BranchPainter {
public:
    explicit BranchPainter(TBaseTreeGrid& tree) : tree_(tree) {}

    void Paint(const TGridPaintInfo& info);

private:
    void PaintLines(const TGridPaintInfo& info);
    void PaintBands(const TGridPaintInfo& info) const;
    void PaintStyledButton(const TGridPaintInfo& info) const;
    void PaintTriangle(const TGridPaintInfo& info) const;
    void PaintBox(const TGridPaintInfo& info) const;
    QBrush BoxFill(QRect box) const;
    const QBrush& LineBrush();

    TBaseTreeGrid& tree_;
    std::optional<QBrush> lineBrush_;
};

}  // namespace quillix
