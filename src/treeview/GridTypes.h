#pragma once

// The vocabulary that the parts of the tree grid share.

#include <cstdint>

#include <QIcon>
#include <QList>
#include <QSize>

#include "treeview/EnumSet.h"

namespace quillix {

class TBaseTreeGrid;
struct TGridNode;
using PGridNode = TGridNode*;

using TColumnIndex = int;
inline constexpr TColumnIndex NoColumn = -1;       // the whole row, or a tree without columns
inline constexpr TColumnIndex InvalidColumn = -2;  // there is no column at that place

enum class TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
using enum TAlignment;

// Right-to-left reading swaps the sides.
constexpr TAlignment Mirrored(TAlignment alignment, bool rightToLeft = true) {
    if (!rightToLeft || alignment == taCenter)
        return alignment;
    return alignment == taLeftJustify ? taRightJustify : taLeftJustify;
}

enum class TSortDirection : std::uint8_t { sdAscending, sdDescending };
using enum TSortDirection;

enum class TGridNodeAttachMode {
    amNoWhere,
    amInsertBefore,
    amInsertAfter,
    amAddChildFirst,
    amAddChildLast,
};
using enum TGridNodeAttachMode;

enum class TChangeReason {
    crIgnore,
    crAccumulated,
    crChildAdded,
    crChildDeleted,
    crNodeAdded,
    crNodeCopied,
    crNodeMoved,
};
using enum TChangeReason;

enum class TGridUpdateState { usBegin, usBeginSynch, usSynch, usUpdate, usEnd, usEndSynch };
using enum TGridUpdateState;

enum class TGridNodeInitState {
    ivsDisabled,
    ivsExpanded,
    ivsHasChildren,
    ivsMultiline,
    ivsSelected
};
using enum TGridNodeInitState;
using TGridNodeInitStates = EnumSet<TGridNodeInitState>;

enum class TGridImageKind { ikNormal, ikSelected, ikState, ikOverlay };
using enum TGridImageKind;

enum class TGridTextType { ttNormal, ttStatic };
using enum TGridTextType;

enum class TDropMode { dmNowhere, dmAbove, dmOnNode, dmBelow };
using enum TDropMode;

enum class TGridTooltipLineBreakStyle { hlbDefault, hlbForceSingleLine, hlbForceMultiLine };
using enum TGridTooltipLineBreakStyle;

// What the tree is busy with. Every change goes through TBaseTreeGrid::DoStateChange.
enum class TTreeGridState {
    tsCancelHintAnimation,
    tsChangePending,
    tsCheckPropagation,
    tsClearPending,
    tsClipboardFlushing,
    tsCollapsing,
    tsCopyPending,
    tsCutPending,
    tsDrawSelPending,
    tsDrawSelecting,
    tsEditing,
    tsEditPending,
    tsExpanding,
    tsHint,
    tsInAnimation,
    tsIncrementalSearching,
    tsIterating,
    tsKeyCheckPending,
    tsLeftButtonDown,
    tsLocalDragging,
    tsLocalDragPending,
    tsMiddleButtonDown,
    tsMouseCheckPending,
    tsOLEDragging,
    tsOLEDragPending,
    tsPainting,
    tsPopupMenuShown,
    tsRightButtonDown,
    tsScrolling,
    tsScrollPending,
    tsSizing,
    tsStructureChangePending,
    tsSynchMode,
    tsThumbTracking,
    tsToggleFocusedSelection,
    tsUpdateHiddenChildrenNeeded,
    tsUpdating,
    tsUseCache,
    tsUseThemes,
    tsValidating,
    tsValidationNeeded,
    tsWheelPanning,
    tsWheelScrolling,
};
using enum TTreeGridState;
using TTreeGridStates = EnumSet<TTreeGridState, std::uint64_t>;

enum class THitPosition {
    hiAbove,
    hiBelow,
    hiNowhere,
    hiOnItem,
    hiOnItemButton,
    hiOnItemCheckbox,
    hiOnItemIndent,
    hiOnItemLabel,
    hiOnItemLeft,
    hiOnItemRight,
    hiOnNormalIcon,
    hiOnStateIcon,
    hiToLeft,
    hiToRight,
};
using enum THitPosition;
using THitPositions = EnumSet<THitPosition, std::uint16_t>;

struct THitInfo {
    PGridNode HitNode = nullptr;
    THitPositions HitPositions;
    TColumnIndex HitColumn = NoColumn;
};

// Images of one size, addressed by index. A value: copies share their icons.
struct ImageList {
    QList<QIcon> icons;
    QSize size{16, 16};

    bool Empty() const { return icons.isEmpty(); }
    bool Has(int index) const { return index >= 0 && index < icons.size(); }
};

}  // namespace quillix
