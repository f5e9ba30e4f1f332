#pragma once

#include <cstdint>

#include <QFlags>

// The values of these enumerations are stored in header streams.

namespace quillix {

using TColumnIndex = int;
using TColumnPosition = unsigned;

inline constexpr TColumnIndex NoColumn = -1;       // also the one column of a tree without columns
inline constexpr TColumnIndex InvalidColumn = -2;  // no column at that place

enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TBiDiMode : std::uint8_t { bdLeftToRight, bdRightToLeft };
enum TSortDirection : std::uint8_t { sdAscending, sdDescending };

// The side that `alignment` means in the given reading order.
constexpr TAlignment Mirrored(TAlignment alignment, TBiDiMode mode) {
    if (mode == bdLeftToRight || alignment == taCenter) {
        return alignment;
    }
    return alignment == taLeftJustify ? taRightJustify : taLeftJustify;
}

enum TTreeGridColumnStyle : std::uint8_t { vsText, vsOwnerDraw };

enum TGridHeaderColumnLayout : std::uint8_t {
    blGlyphLeft,
    blGlyphRight,
    blGlyphTop,
    blGlyphBottom,
};

enum TGridColumnOption : unsigned {
    coAllowClick = 1 << 0,
    coDraggable = 1 << 1,
    coEnabled = 1 << 2,
    coParentBidiMode = 1 << 3,
    coParentColor = 1 << 4,
    coResizable = 1 << 5,
    coShowDropMark = 1 << 6,
    coVisible = 1 << 7,
    coAutoSpring = 1 << 8,
    coFixed = 1 << 9,
};
Q_DECLARE_FLAGS(TGridColumnOptions, TGridColumnOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TGridColumnOptions)

enum TGridHeaderOption : unsigned {
    hoAutoResize = 1 << 0,
    hoColumnResize = 1 << 1,
    hoDblClickResize = 1 << 2,
    hoDrag = 1 << 3,
    hoHotTrack = 1 << 4,
    hoOwnerDraw = 1 << 5,
    hoRestrictDrag = 1 << 6,
    hoShowHint = 1 << 7,
    hoShowImages = 1 << 8,
    hoShowSortGlyphs = 1 << 9,
    hoVisible = 1 << 10,
    hoAutoSpring = 1 << 11,
};
Q_DECLARE_FLAGS(TGridHeaderOptions, TGridHeaderOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TGridHeaderOptions)

// How the header looks when the tree does not use the desktop's theme.
enum TGridHeaderStyle : std::uint8_t { hsThickButtons, hsFlatButtons, hsPlates, hsXPStyle };

}  // namespace quillix
