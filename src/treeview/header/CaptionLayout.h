#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "treeview/header/TreeGridColumn.h"

namespace quillix {

// The sizes of what a column's button shows. A part that is not shown has size 0 by 0.
struct CaptionParts {
    QSize text{0, 0};
    QSize image{0, 0};
    QSize sortGlyph{0, 0};
};

struct CaptionLayout {
    QRect text;  // cut to the room that the image and the sort glyph leave
    QPoint image;
    QPoint sortGlyph;
};

// Places the parts inside `client` by the column's alignment, layout, margin and spacing.
CaptionLayout ComputeHeaderLayout(const ColumnSettings& column, const QRect& client,
                                  const CaptionParts& parts);

}  // namespace quillix
