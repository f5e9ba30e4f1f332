#pragma once

#include <cstdint>

#include "treeview/EnumSet.h"
#include "treeview/GridTypes.h"

// The values of these enumerations are stored in header streams.

namespace quillix {

using TColumnPosition = unsigned;

enum class TTreeGridColumnStyle { vsText, vsOwnerDraw };
using enum TTreeGridColumnStyle;

enum class TGridHeaderColumnLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
using enum TGridHeaderColumnLayout;

enum class TGridColumnOption {
    coAllowClick,
    coDraggable,
    coEnabled,
    coParentBidiMode,
    coParentColor,
    coResizable,
    coShowDropMark,
    coVisible,
    coAutoSpring,
    coFixed,
};
using enum TGridColumnOption;
using TGridColumnOptions = EnumSet<TGridColumnOption, std::uint16_t>;

enum class TGridHeaderOption {
    hoAutoResize,
    hoColumnResize,
    hoDblClickResize,
    hoDrag,
    hoHotTrack,
    hoOwnerDraw,
    hoRestrictDrag,
    hoShowHint,
    hoShowImages,
    hoShowSortGlyphs,
    hoVisible,
    hoAutoSpring,
};
using enum TGridHeaderOption;
using TGridHeaderOptions = EnumSet<TGridHeaderOption, std::uint16_t>;

// How the header looks when the tree does not use the desktop's theme.
enum class TGridHeaderStyle { hsThickButtons, hsFlatButtons, hsPlates, hsXPStyle };
using enum TGridHeaderStyle;

}  // namespace quillix
