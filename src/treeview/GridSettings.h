#pragma once

// The properties of a tree, grouped into values that are read and replaced as a whole.

#include <array>
#include <optional>

#include <QColor>
#include <QCursor>
#include <QPalette>
#include <QPixmap>

#include "treeview/GridTypes.h"

namespace quillix {

enum class TGridNodeAlignment { naFromBottom, naFromTop, naProportional };
using enum TGridNodeAlignment;

enum class TGridLineStyle { lsCustomStyle, lsDotted, lsSolid };
using enum TGridLineStyle;

enum class TGridLineMode { lmNormal, lmBands };
using enum TGridLineMode;

enum class TGridButtonStyle { bsRectangle, bsTriangle };
using enum TGridButtonStyle;

enum class TGridButtonFillMode { fmTreeColor, fmWindowColor, fmShaded, fmTransparent };
using enum TGridButtonFillMode;

enum class TCheckImageKind {
    ckLightCheck,
    ckDarkCheck,
    ckLightTick,
    ckDarkTick,
    ckFlat,
    ckXP,
    ckCustom,
    ckSystem,
    ckSystemFlat,
};
using enum TCheckImageKind;

enum class TGridDrawSelectionMode { smDottedRectangle, smBlendedRectangle };
using enum TGridDrawSelectionMode;

enum class TGridColor {
    DisabledColor,
    DropMarkColor,
    DropTargetColor,
    FocusedSelectionColor,
    GridLineColor,
    TreeLineColor,
    UnfocusedSelectionColor,
    BorderColor,
    HotColor,
    FocusedSelectionBorderColor,
    UnfocusedSelectionBorderColor,
    DropTargetBorderColor,
    SelectionRectangleBlendColor,
    SelectionRectangleBorderColor,
    HeaderHotColor,
};

// A colour that was never set follows the palette.
class TGridColors {
public:
    QColor& operator[](TGridColor color) { return colors_[static_cast<std::size_t>(color)]; }
    QColor Resolve(TGridColor color, const QPalette& palette) const;

private:
    std::array<QColor, static_cast<std::size_t>(TGridColor::HeaderHotColor) + 1> colors_;
};

struct GridAppearance {
    int Indent = 18;
    int Margin = 4;      // before the first thing in a cell
    int TextMargin = 4;  // on both sides of a text
    TAlignment Alignment = taLeftJustify;
    TGridNodeAlignment NodeAlignment = naProportional;
    TGridLineStyle LineStyle = lsDotted;
    TGridLineMode LineMode = lmNormal;
    TGridButtonStyle ButtonStyle = bsRectangle;
    TGridButtonFillMode ButtonFillMode = fmTreeColor;
    TCheckImageKind CheckImageKind = ckLightCheck;
    TGridDrawSelectionMode DrawSelectionMode = smDottedRectangle;
    std::uint8_t SelectionBlendFactor = 128;
    int SelectionCurveRadius = 0;
    TGridColors Colors;
    QPixmap Background;
    int BackgroundOffsetX = 0;
    int BackgroundOffsetY = 0;
    ImageList Images;
    ImageList StateImages;
    ImageList CustomCheckImages;
    std::optional<QCursor> HotCursor;
};

enum class TGridIncrementalSearch { isAll, isNone, isInitializedOnly, isVisibleOnly };
using enum TGridIncrementalSearch;

enum class TGridSearchDirection { sdForward, sdBackward };
using enum TGridSearchDirection;

enum class TGridSearchStart { ssAlwaysStartOver, ssLastHit, ssFocusedNode };
using enum TGridSearchStart;

enum class TDragMode { dmManual, dmAutomatic };
using enum TDragMode;

// Between programs, or inside this one.
enum class TGridDragType { dtOLE, dtLocal };
using enum TGridDragType;

enum class TDragOperation { doCopy, doMove, doLink };
using enum TDragOperation;
using TDragOperations = EnumSet<TDragOperation>;

enum class TGridDragImageKind { diComplete, diMainColumnOnly, diNoImage };
using enum TGridDragImageKind;

enum class TGridHintMode {
    hmDefault,         // the tree's own hint, everywhere
    hmHint,            // the cell's hint
    hmHintAndDefault,  // that, and the tree's own beside the nodes
    hmTooltip,         // the whole text of a cell that is cut off
};
using enum TGridHintMode;

enum class THintAnimationType { hatNone, hatFade, hatSlide, hatSystemDefault };
using enum THintAnimationType;

// Times are in milliseconds.
struct GridBehaviour {
    int AnimationDuration = 200;
    int ChangeDelay = 0;
    int EditDelay = 1000;
    TGridIncrementalSearch IncrementalSearch = isNone;
    TGridSearchDirection IncrementalSearchDirection = sdForward;
    TGridSearchStart IncrementalSearchStart = ssFocusedNode;
    int IncrementalSearchTimeout = 1000;
    TDragMode DragMode = dmManual;
    TGridDragType DragType = dtOLE;
    TDragOperations DragOperations{doCopy, doMove};  // none allows all
    TGridDragImageKind DragImageKind = diComplete;
    int DragWidth = 200;  // of the drag image, in pixels
    int DragHeight = 350;
    int AutoExpandDelay = 1000;
    int AutoScrollDelay = 1000;
    int AutoScrollInterval = 1;
    TGridNodeAttachMode DefaultPasteMode = amAddChildLast;
    bool ShowHint = true;
    TGridHintMode HintMode = hmDefault;
    THintAnimationType HintAnimation = hatSystemDefault;
    bool WantTabs = false;
};

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
using enum TScrollStyle;

enum class TScrollBarStyle { sbmRegular, sbmFlat, sbm3D };
using enum TScrollBarStyle;

struct TScrollBarOptions {
    bool AlwaysVisible = false;
    TScrollStyle ScrollBars = ssBoth;
    TScrollBarStyle ScrollBarStyle = sbmRegular;  // the only one that a tree accepts
    int HorizontalIncrement = 20;
    int VerticalIncrement = 20;
};

}  // namespace quillix
