#pragma once

// The stored form of a header. Every value is a little-endian 32-bit integer; a text is its length
// and then its UTF-16 units, the font's name its length and then its bytes.
//
//   -1, version           both missing in the oldest streams
//   count, the columns, their indexes in display order
//   auto-size index, background, height, options, style
//   font colour, height, name, pitch, style
//   main column, sort column, sort direction      from version 1
//
// A column: text, hint, width, least and greatest width, style, image, layout, margin, spacing,
// direction, options; from version 1 tag and alignment; from version 2 colour.

#include <optional>

#include <QColor>
#include <QFont>

#include "treeview/header/TreeGridColumns.h"

namespace quillix {

class TStream;

struct HeaderState {
    struct Order {
        TColumnIndex mainColumn = NoColumn;
        TColumnIndex sortColumn = NoColumn;
        TSortDirection sortDirection = sdAscending;
    };

    ColumnSet columns;
    TColumnIndex autoSizeIndex = 0;
    QColor background;
    int height = 0;
    TGridHeaderOptions options;
    TGridHeaderStyle style = hsThickButtons;
    QColor fontColor;
    QFont font;
    std::optional<Order> order;
};

void WriteHeaderState(TStream& stream, const HeaderState& state);
// Raises EReadError for a short stream, and for a count or a code that cannot be.
HeaderState ReadHeaderState(TStream& stream);

// Whether a stream could not tell the two apart.
bool SameStoredFont(const QFont& first, const QFont& second);

}  // namespace quillix
