#pragma once

#include <QColor>

#include "treeview/header/ColumnTypes.h"

namespace quillix {

// What the header needs of its tree, beyond what any scroll area can tell.
class HeaderHost {
public:
    // The horizontal scroll offset: zero or negative.
    virtual int HeaderOffsetX() const = 0;
    virtual bool HeaderUsesThemes() const = 0;
    virtual QColor HeaderHotColor() const = 0;
    // The width that shows every cell of the column whole.
    virtual int WidestCellWidth(TColumnIndex column) = 0;

    // Keeps `height` pixels above the viewport free; the header places itself there.
    virtual void ReserveHeaderSpace(int height) = 0;
    // The number, order, visibility or look of the columns changed.
    virtual void ColumnsChanged() = 0;
    // A width changed (any of them, for NoColumn). OnColumnResize follows.
    virtual void ColumnResized(TColumnIndex column) = 0;
    // A column is about to move or to go, so a running edit must be cancelled.
    virtual void ColumnsRearranging() = 0;
    virtual void MainColumnChanged() = 0;
    // The sort column or direction changed; a tree that sorts itself does so now.
    virtual void SortOrderChanged() = 0;
    // The user pressed the header, which ends a pending edit and automatic scrolling.
    virtual void HeaderPressed() = 0;

protected:
    ~HeaderHost() = default;
};

}  // namespace quillix
