#pragma once

#include <array>
#include <memory>

#include <QColor>
#include <QCursor>
#include <QPoint>
#include <QRect>
#include <QString>

#include "treeview/Event.h"
#include "treeview/GridTypes.h"
#include "treeview/nodes/GridNode.h"

class QMenu;
class QPainter;

namespace quillix {

class IGridEditLink;

// What happens to a row's background after OnBeforeItemErase.
enum class TItemEraseAction { eaColor, eaDefault, eaNone };
using enum TItemEraseAction;

// An 8 by 8 pattern, a byte a row. Clear bits are drawn.
using TLineBits = std::array<std::uint8_t, 8>;

// Everything that a tree tells or asks its owner. Arguments passed by reference arrive holding
// their defaults. Handlers never see the hidden root: null stands for it.
struct GridEvents {
    // The life of a node.
    Event<int& /*size*/> OnGetNodeDataSize;
    Event<PGridNode /*parent*/, PGridNode, TGridNodeInitStates&> OnInitNode;
    Event<PGridNode, std::uint32_t& /*childCount*/> OnInitChildren;
    Event<PGridNode, int& /*height*/> OnMeasureItem;
    Event<PGridNode> OnResetNode;
    Event<PGridNode> OnFreeNode;

    // Structure.
    Event<PGridNode, PGridNode /*target*/, bool& /*allowed*/> OnNodeMoving;
    Event<PGridNode> OnNodeMoved;
    Event<PGridNode, PGridNode /*target*/, bool& /*allowed*/> OnNodeCopying;
    Event<PGridNode> OnNodeCopied;
    Event<PGridNode, PGridNode, TColumnIndex, int& /*result*/> OnCompareNodes;
    Event<PGridNode, TChangeReason> OnStructureChange;
    Event<TGridUpdateState> OnUpdating;
    Event<TTreeGridStates /*enter*/, TTreeGridStates /*leave*/> OnStateChange;

    // The states of a node.
    Event<PGridNode, bool& /*allowed*/> OnExpanding;
    Event<PGridNode> OnExpanded;
    Event<PGridNode, bool& /*allowed*/> OnCollapsing;
    Event<PGridNode> OnCollapsed;
    Event<PGridNode, TCheckState&, bool& /*allowed*/> OnChecking;
    Event<PGridNode> OnChecked;
    Event<PGridNode> OnChange;  // of the selection; null when several nodes are concerned
    Event<PGridNode /*old*/, PGridNode /*new*/, TColumnIndex /*old*/, TColumnIndex /*new*/, bool&>
        OnFocusChanging;
    Event<PGridNode, TColumnIndex> OnFocusChanged;
    Event<PGridNode /*old*/, PGridNode /*new*/> OnHotChange;

    // Editing.
    Event<PGridNode, TColumnIndex, bool& /*allowed*/> OnEditing;
    Event<PGridNode, TColumnIndex, std::shared_ptr<IGridEditLink>&> OnCreateEditor;
    Event<PGridNode, TColumnIndex> OnEdited;
    Event<TColumnIndex> OnEditCancelled;

    // Input.
    Event<> OnClick;
    Event<> OnDblClick;
    Event<TColumnIndex, Qt::KeyboardModifiers> OnColumnClick;
    Event<TColumnIndex, Qt::KeyboardModifiers> OnColumnDblClick;
    Event<PGridNode, TColumnIndex, bool& /*allowed*/> OnDragAllowed;
    Event<int& /*key*/, Qt::KeyboardModifiers&, bool& /*doDefault*/> OnKeyAction;
    Event<PGridNode, const QString&, int& /*0 is a match*/> OnIncrementalSearch;
    Event<PGridNode, TColumnIndex, QPoint, bool& /*askParent*/, QMenu*&> OnGetPopupMenu;
    Event<PGridNode, TColumnIndex, int& /*context*/> OnGetHelpContext;
    Event<QCursor&> OnGetCursor;
    Event<int /*deltaX*/, int /*deltaY*/> OnScroll;
    Event<Qt::Orientation, bool /*shown*/> OnShowScrollbar;

    // What a cell holds.
    Event<PGridNode, TGridImageKind, TColumnIndex, bool& /*ghosted*/, int& /*index*/>
        OnGetImageIndex;
    Event<PGridNode, TGridImageKind, TColumnIndex, bool& /*ghosted*/, int& /*index*/,
          const ImageList*&>
        OnGetImageIndexEx;
    Event<PGridNode, TColumnIndex, bool& /*isEmpty*/> OnGetCellIsEmpty;

    // Painting, in the order of firing. A handler leaves the painter as it found it.
    Event<QPainter&> OnBeforePaint;
    Event<TLineBits&> OnGetLineStyle;
    Event<QPainter&, PGridNode, QRect, bool& /*customDraw*/> OnBeforeItemPaint;
    Event<QPainter&, PGridNode, QRect, QColor&, TItemEraseAction&> OnBeforeItemErase;
    Event<QPainter&, PGridNode, QRect> OnAfterItemErase;
    Event<QPainter&, PGridNode, TColumnIndex, QRect> OnBeforeCellPaint;
    Event<QPainter&, PGridNode, TColumnIndex, QRect> OnAfterCellPaint;
    Event<QPainter&, PGridNode, QRect> OnAfterItemPaint;
    Event<QPainter&, QRect, bool& /*handled*/> OnPaintBackground;
    Event<QPainter&> OnAfterPaint;
};

}  // namespace quillix
