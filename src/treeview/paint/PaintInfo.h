#pragma once

#include "treeview/view/CellLayout.h"

class QPainter;

namespace quillix {

enum class TGridInternalPaintOption {
    poBackground,
    poColumnColor,
    poDrawFocusRect,
    poDrawSelection,
    poDrawDropMark,
    poGridLines,
    poMainOnly,
    poSelectedOnly,  // only selected rows and those below them
};
using enum TGridInternalPaintOption;
using TGridInternalPaintOptions = EnumSet<TGridInternalPaintOption>;

// What the routines that paint one cell are given.
struct TGridPaintInfo : CellGeometry {
    QPainter& painter;
    TGridInternalPaintOptions options;
    // The content lies on the selection colour, so it should be drawn in the colour made for that.
    bool highlighted = false;
};

inline bool Survived(const TGridPaintInfo& info) {
    return Survived(info.node);
}

// The node that something is being dragged over, and where it would land.
struct DropMark {
    explicit DropMark(NodeStore& store) : node(store) {}

    NodeRef node;
    TDropMode mode = dmNowhere;
};

}  // namespace quillix
