#include "treeview/input/MouseInput.h"

#include <QApplication>
#include <QMouseEvent>

#include "treeview/BaseTreeGrid.h"
#include "treeview/header/GridHeader.h"
#include "treeview/input/CellEditing.h"
#include "treeview/input/GridMenus.h"
#include "treeview/input/RubberBand.h"
#include "treeview/nodes/GridChecks.h"
#include "treeview/nodes/GridExpansion.h"
#include "treeview/nodes/GridFocus.h"
#include "treeview/nodes/GridSelection.h"
#include "treeview/view/CellLayout.h"
#include "treeview/view/Repainter.h"

namespace quillix {
namespace {

constexpr TTreeGridStates kDragPending{tsOLEDragPending, tsLocalDragPending};
constexpr TTreeGridStates kSelectionPending{tsClearPending, tsToggleFocusedSelection};
constexpr TTreeGridStates kButtonsDown{tsLeftButtonDown, tsMiddleButtonDown, tsRightButtonDown};
constexpr THitPositions kOnLabel{hiOnItemLabel, hiOnNormalIcon};

TTreeGridStates StateOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return {tsLeftButtonDown};
    case Qt::MiddleButton: return {tsMiddleButtonDown};
    case Qt::RightButton: return {tsRightButtonDown};
    default: return {};
    }
}

}  // namespace

// What a press means.
struct MouseInput::Click {
    PGridNode node = nullptr;
    TColumnIndex column = NoColumn;  // the one that is to get the focus
    Qt::KeyboardModifiers shift;     // Shift and Ctrl
    bool left = false;
    bool alt = false;
    bool onLabel = false;
    bool onCell = false;  // beside the label, where that counts
    bool selected = false;
    bool drags = false;
    bool bandAllowed = false;

    bool OnNode() const { return onLabel || onCell; }
};

MouseInput::MouseInput(TBaseTreeGrid& tree) : tree_(tree), hot_(tree.Nodes()) {}

bool MouseInput::Selects(Qt::MouseButton button) const {
    return button == Qt::LeftButton ||
           (button == Qt::RightButton && tree_.Has(toRightClickSelect)) ||
           (button == Qt::MiddleButton && tree_.Has(toMiddleClickSelect));
}

void MouseInput::Press(const QMouseEvent& event) {
    tree_.DoStateChange(StateOf(event.button()));
    if (!Selects(event.button()) || !PrepareForClick())
        return;
    clickPosition_ = event.pos();
    const THitInfo hit = tree_.Cells().GetHitTestInfoAt(clickPosition_);
    clickColumn_ = hit.HitColumn;
    if (event.button() != Qt::RightButton && PressControl(hit))
        return;

    const NodeRef node(tree_.Nodes(), hit.HitNode);
    const Click click = Classify(event, hit);
    // Classifying asks handlers about the node, which may delete it.
    if (hit.HitNode && !node)
        return;
    const bool editable = hit.HitPositions.Has(hiOnItemLabel) || tree_.Has(toGridExtensions);
    if (click.left && click.selected && editable && !click.shift &&
        node == tree_.Focus().FocusedNode() && click.column == tree_.Focus().ColumnOrMain())
        tree_.DoStateChange({tsEditPending});

    ClearForClick(click);
    if (tree_.Has(toMultiSelect) && !tree_.Has(toDisableDrawSelection) && !click.onLabel &&
        click.bandAllowed)
        tree_.Band().Begin(clickPosition_, click.shift.testFlag(Qt::ControlModifier), click.onCell);
    if (!click.OnNode() || !node)
        return;
    FocusAndSelect(click);
    if (click.drags && !Dragging())
        BeginDrag(false);
}

// Ends what a click interrupts, and says whether the click may go on.
bool MouseInput::PrepareForClick() {
    if (!tree_.Editing().EndEditNode())
        return false;
    if (!tree_.hasFocus() && tree_.focusPolicy() != Qt::NoFocus)
        tree_.setFocus(Qt::MouseFocusReason);
    return true;
}

// Says whether the hit was on an expand button or a check box.
bool MouseInput::PressControl(const THitInfo& hit) {
    if (hit.HitPositions.Has(hiOnItemButton))
        tree_.Expansion().ToggleNode(hit.HitNode);
    else if (hit.HitPositions.Has(hiOnItemCheckbox))
        tree_.Checks().Press(hit.HitNode, tsMouseCheckPending);
    return hit.HitPositions.HasAny({hiOnItemButton, hiOnItemCheckbox});
}

MouseInput::Click MouseInput::Classify(const QMouseEvent& event, const THitInfo& hit) const {
    Click click{.node = hit.HitNode};
    click.left = event.button() == Qt::LeftButton;
    click.shift = event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    click.alt = event.modifiers().testFlag(Qt::AltModifier);
    click.onLabel = !click.alt && hit.HitPositions.HasAny(kOnLabel);
    click.onCell = !click.alt && !click.onLabel && click.node &&
                   (tree_.Has(toFullRowSelect) || tree_.Has(toGridExtensions));
    click.selected = click.OnNode() && click.node->Has(vsSelected);

    click.column = tree_.Focus().ColumnOrMain();
    if (click.OnNode() && hit.HitColumn != InvalidColumn)
        click.column = tree_.Has(toExtendedFocus) ? hit.HitColumn : tree_.Header().MainColumn();

    if (click.left && (click.onLabel || (click.onCell && tree_.Has(toFullRowDrag)))) {
        click.drags = tree_.Behaviour().DragMode == dmAutomatic || Dragging();
        if (!click.drags)
            tree_.OnDragAllowed.Tell(WalkScope(), click.node, hit.HitColumn, click.drags);
    }
    const bool opensMenu = event.button() == Qt::RightButton &&
                           tree_.Menus().MenuFor(click.node, hit.HitColumn, clickPosition_);
    click.bandAllowed = !click.drags && !opensMenu;
    return click;
}

void MouseInput::ClearForClick(const Click& click) {
    GridSelection& selection = tree_.Selection();
    const bool multi = tree_.Has(toMultiSelect);
    if (multi && click.shift)
        return;
    if (!click.OnNode()) {
        if (multi && click.alt && click.node && clickColumn_ == tree_.Header().MainColumn())
            selection.SelectOnly(click.node);
        else if (multi)
            selection.ClearSelection();
    } else if (click.selected && click.bandAllowed) {
        selection.SelectOnly(click.node);
    } else if (click.selected && click.drags && multi) {
        tree_.DoStateChange({tsClearPending});  // a drag has to take the whole selection along
    }
}

void MouseInput::FocusAndSelect(const Click& click) {
    GridFocus& focus = tree_.Focus();
    const NodeRef node(tree_.Nodes(), click.node);
    const bool moves = node != focus.FocusedNode() || click.column != focus.FocusedColumn();
    if ((moves && !focus.MayMoveTo(node, click.column)) || !node)
        return;

    GridSelection& selection = tree_.Selection();
    if (tree_.Has(toMultiSelect) && click.shift)
        HandleClickSelection(node, click.shift, click.drags);
    else if (!node->Has(vsSelected))
        selection.SelectOnly(node);
    else if (!click.shift)
        selection.SetRangeAnchor(node);
    focus.MoveTo(node, click.column);
}

void MouseInput::HandleClickSelection(PGridNode node, Qt::KeyboardModifiers shift,
                                      bool dragPending) {
    GridSelection& selection = tree_.Selection();
    if (shift.testFlag(Qt::ShiftModifier)) {
        selection.SelectNodes(selection.RangeAnchor(), node, shift.testFlag(Qt::ControlModifier));
        return;
    }
    if (!tree_.Has(toSiblingSelectConstraint))
        selection.SetRangeAnchor(node);
    if (dragPending)
        tree_.DoStateChange({tsToggleFocusedSelection});
    else
        selection.SetSelected(node, !node->Has(vsSelected));
}

void MouseInput::DoubleClick(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) {
        Press(event);
        return;
    }
    if (!PrepareForClick())
        return;
    const THitInfo hit = tree_.Cells().GetHitTestInfoAt(event.pos());
    const NodeRef node(tree_.Nodes(), hit.HitNode);
    if (hit.HitColumn == clickColumn_)
        tree_.OnColumnDblClick(hit.HitColumn, event.modifiers());
    clickColumn_ = InvalidColumn;
    // The press and release before the double click have changed the box already, so the double
    // click leaves it alone, and toggles it once in all. On a button it is a second click.
    if (node && hit.HitPositions.Has(hiOnItemCheckbox))
        return;
    if (node && PressControl(hit))
        return;
    if (node && tree_.Has(toToggleOnDblClick) && node->Has(vsHasChildren) &&
        (hit.HitPositions.HasAny(kOnLabel) || tree_.Has(toFullRowSelect)))
        tree_.Expansion().ToggleNode(node);
    tree_.OnDblClick();
}

void MouseInput::Move(const QMouseEvent& event) {
    // The release went elsewhere, to a dialog that a handler opened, for one.
    if (event.buttons() == Qt::NoButton && tree_.TreeStates().HasAny(kButtonsDown))
        Cancel();
    if (tree_.Band().IsMouseSelecting()) {
        tree_.Band().MoveTo(event.pos());
        return;
    }
    const int distance = (event.pos() - clickPosition_).manhattanLength();
    if (distance > QApplication::startDragDistance())
        tree_.Editing().DropPendingEdit();
    if (tree_.TreeStates().HasAny(kDragPending) && distance >= dragThreshold_) {
        StartDrag();
        return;
    }
    const THitInfo hit = tree_.Cells().GetHitTestInfoAt(event.pos());
    const bool hot =
        tree_.Has(toFullRowSelect) || hit.HitPositions.HasAny({hiOnItemLabel, hiOnItemCheckbox});
    SetHotNode(hot ? hit.HitNode : nullptr);
    UpdateCursor();
}

void MouseInput::Release(const QMouseEvent& event) {
    tree_.DoStateChange({}, StateOf(event.button()) + kDragPending);
    if (!Selects(event.button()))
        return;
    tree_.Band().End();
    const THitInfo hit = tree_.Cells().GetHitTestInfoAt(event.pos());
    const NodeRef node(tree_.Nodes(), hit.HitNode);
    CompleteSelection(node);
    if (tree_.Has(tsMouseCheckPending))
        tree_.Checks().Release(hit.HitPositions.Has(hiOnItemCheckbox) ? node : PGridNode{});
    if (hit.HitColumn == clickColumn_ && hit.HitColumn != InvalidColumn)
        tree_.OnColumnClick(hit.HitColumn, event.modifiers());

    if (tree_.Has(tsEditPending)) {
        CellEditing& editing = tree_.Editing();
        const GridFocus& focus = tree_.Focus();
        if (node && node == focus.FocusedNode() && editing.CanEdit(node, focus.ColumnOrMain()))
            editing.EditAfterDelay();
        else
            editing.DropPendingEdit();
    }
    if (event.button() == Qt::LeftButton)
        tree_.OnClick();
}

void MouseInput::CompleteSelection(PGridNode under) {
    const TTreeGridStates pending = tree_.TreeStates() & kSelectionPending;
    tree_.DoStateChange({}, pending);
    GridSelection& selection = tree_.Selection();
    const PGridNode focused = tree_.Focus().FocusedNode();
    if (pending.Has(tsClearPending) && GridSelection::Selected(focused))
        selection.SelectOnly(focused);
    else if (pending.Has(tsClearPending))
        selection.ClearSelection();
    else if (pending.Has(tsToggleFocusedSelection) && focused && focused == under)
        selection.SetSelected(focused, !focused->Has(vsSelected));
}

void MouseInput::Leave() {
    SetHotNode(nullptr);
}

void MouseInput::Cancel() {
    tree_.Band().End();
    tree_.Checks().Release(nullptr);
    tree_.Editing().DropPendingEdit();
    tree_.DoStateChange({}, kButtonsDown + kDragPending + kSelectionPending);
}

void MouseInput::BeginDrag(bool immediate, int threshold) {
    if (Dragging())
        return;
    dragThreshold_ = threshold < 0 ? QApplication::startDragDistance() : threshold;
    if (immediate)
        StartDrag();
    else
        tree_.DoStateChange(
            {tree_.Behaviour().DragType == dtOLE ? tsOLEDragPending : tsLocalDragPending});
}

bool MouseInput::Dragging() const {
    return tree_.TreeStates().HasAny(kDragPending + tsOLEDragging + tsLocalDragging);
}

void MouseInput::StartDrag() {
    // What is dragged is the selection, so the node that the user took hold of must be in it.
    if (tree_.Has(tsToggleFocusedSelection))
        tree_.Selection().SetSelected(tree_.Focus().FocusedNode(), true);
    Cancel();
    OnDragStart(clickPosition_);
}

void MouseInput::SetHotNode(PGridNode node) {
    const PGridNode old = hot_;
    if (node == old)
        return;
    hot_ = node;
    if (tree_.Has(toHotTrack) || tree_.Has(toCheckSupport)) {
        tree_.Repaints().InvalidateRow(old);
        tree_.Repaints().InvalidateRow(node);
    }
    tree_.OnHotChange.Tell(WalkScope(), old, node);
}

void MouseInput::UpdateCursor() {
    const std::optional<QCursor>& hotCursor = tree_.Appearance().HotCursor;
    if (!hotCursor && !tree_.OnGetCursor)
        return;
    QCursor cursor = hot_ && hotCursor && tree_.Has(toHotTrack) ? *hotCursor : tree_.cursor();
    tree_.OnGetCursor(cursor);
    tree_.viewport()->setCursor(cursor);
}

}  // namespace quillix
