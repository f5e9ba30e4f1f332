#include "treeview/drag/GridDropSite.h"

#include <QDropEvent>

#include "platform/Exception.h"
#include "treeview/BaseTreeGrid.h"
#include "treeview/clipboard/GridDataObject.h"
#include "treeview/drag/AutoScroller.h"
#include "treeview/header/GridHeader.h"
#include "treeview/nodes/GridExpansion.h"
#include "treeview/nodes/TreeBoundary.h"
#include "treeview/paint/PaintInfo.h"
#include "treeview/view/CellLayout.h"
#include "treeview/view/Repainter.h"

namespace quillix {
namespace {

GridDrag DragOf(const QDropEvent& event) {
    return {.source = GetTreeFromDataObject(event.mimeData()),
            .data = event.mimeData(),
            .shift = event.modifiers(),
            .buttons = event.buttons(),
            .point = event.position().toPoint(),
            .allowed = event.possibleActions()};
}

void Answer(QDropEvent& event, Qt::DropAction effect) {
    event.setDropAction(effect);
    event.setAccepted(effect != Qt::IgnoreAction);
}

Qt::DropAction EffectAskedBy(Qt::KeyboardModifiers shift) {
    const bool control = shift.testFlag(Qt::ControlModifier);
    const bool upper = shift.testFlag(Qt::ShiftModifier);
    if (shift.testFlag(Qt::AltModifier) || (control && upper))
        return Qt::LinkAction;
    if (upper)
        return Qt::MoveAction;
    return control ? Qt::CopyAction : Qt::IgnoreAction;
}

}  // namespace

Qt::DropAction SuggestDropEffect(bool sameTree, Qt::KeyboardModifiers shift,
                                 Qt::DropActions allowed) {
    for (const Qt::DropAction effect :
         {EffectAskedBy(shift), sameTree ? Qt::MoveAction : Qt::CopyAction, Qt::CopyAction,
          Qt::MoveAction, Qt::LinkAction}) {
        if (allowed & effect)
            return effect;
    }
    return Qt::IgnoreAction;
}

GridDropSite::GridDropSite(TBaseTreeGrid& tree) : tree_(tree) {
    expandTimer_.setSingleShot(true);
    connect(&expandTimer_, &QTimer::timeout, this, &GridDropSite::DoDragExpand);
    tree.viewport()->installEventFilter(this);
    OptionsChanged();
}

void GridDropSite::OptionsChanged() {
    tree_.viewport()->setAcceptDrops(tree_.Has(toAcceptOLEDrop));
}

Qt::DropAction GridDropSite::DragEnter(GridDrag drag) {
    entered_ = true;
    Locate(drag, true);
    const Qt::DropAction effect = Ask(drag, dsDragEnter);
    if (effect != Qt::IgnoreAction)
        Mark(drag.target, drag.mode);
    return effect;
}

Qt::DropAction GridDropSite::DragOver(GridDrag drag) {
    tree_.AutoScroll().DoAutoScroll(drag.point);
    Locate(drag, false);
    Mark(drag.target, drag.mode);
    return Ask(drag, dsDragMove);
}

Qt::DropAction GridDropSite::Drop(GridDrag drag) {
    if (scrolledSinceAsked_)
        DragOver(drag);
    // Nothing may count as moved that nobody has taken.
    if (acceptedEffect_ == Qt::IgnoreAction || !OnDragDrop) {
        DragLeave();
        return Qt::IgnoreAction;
    }
    // Finishing tells the end of scrolling to OnStateChange, so it runs outside any destructor:
    // what that handler raises leaves the drop as an exception.
    try {
        tree_.AutoScroll().Stop();
        expandTimer_.stop();
        drag.target = tree_.DropTarget().node;
        drag.mode = drag.target ? tree_.DropTarget().mode : dmNowhere;
        drag.effect = acceptedEffect_;
        OnDragDrop.Tell(WalkScope(), drag);
    } catch (...) {
        Finish();
        throw;
    }
    Finish();
    return drag.effect;
}

void GridDropSite::DragLeave() {
    GridDrag drag{.mode = tree_.DropTarget().mode};
    Finish();
    bool accept = false;
    OnDragOver.Tell(WalkScope(), drag, dsDragLeave, accept);
}

void GridDropSite::ContentScrolled() {
    if (!entered_)
        return;
    // The mouse rests while the rows move under it, and the drop goes where the mark is.
    scrolledSinceAsked_ = true;
    GridDrag drag{.point = point_};
    Locate(drag, false);
    Mark(drag.target, drag.mode);
}

void GridDropSite::Locate(GridDrag& drag, bool entering) const {
    const THitInfo hit = tree_.Cells().GetHitTestInfoAt(drag.point);
    const bool onLabel = hit.HitPositions.Has(hiOnItemLabel);
    const bool onContent = onLabel || hit.HitPositions.HasAny({hiOnNormalIcon, hiOnStateIcon});
    const bool counts = entering || !tree_.Has(toReportMode) ||
                        (onContent && hit.HitColumn == tree_.Header().MainColumn());

    drag.target = counts ? hit.HitNode : nullptr;
    if (!drag.target) {
        drag.mode = dmNowhere;
    } else if (entering ? onLabel : onContent || !tree_.Has(toShowDropmark)) {
        drag.mode = dmOnNode;
    } else {
        const QRect row = tree_.Cells().GetDisplayRect(drag.target, NoColumn, false);
        drag.mode = drag.point.y() < row.top() + row.height() / 2 ? dmAbove : dmBelow;
    }
}

void GridDropSite::Mark(PGridNode node, TDropMode mode) {
    DropMark& mark = tree_.DropTarget();
    if (mark.node == node && mark.mode == mode)
        return;
    if (mark.node != node) {
        expandTimer_.stop();
        if (node && node->Has(vsHasChildren) && tree_.Has(toAutoDropExpand))
            expandTimer_.start(tree_.Behaviour().AutoExpandDelay);
    }
    tree_.Repaints().InvalidateRow(mark.node);
    mark.node = node;
    mark.mode = mode;
    tree_.Repaints().InvalidateRow(node);
}

Qt::DropAction GridDropSite::Ask(GridDrag& drag, TDragState state) {
    point_ = drag.point;
    scrolledSinceAsked_ = false;
    drag.effect = SuggestDropEffect(drag.source == &tree_, drag.shift, drag.allowed);
    bool accept = false;
    // A target that the handler deletes can be neither marked nor dropped on, whatever it said.
    if (!OnDragOver(WalkScope(), drag, state, accept)) {
        drag.target = nullptr;
        drag.mode = dmNowhere;
        accept = false;
    }
    return acceptedEffect_ = accept ? drag.effect : Qt::IgnoreAction;
}

void GridDropSite::DoDragExpand() {
    if (PGridNode node = tree_.DropTarget().node)
        tree_.Expansion().SetExpanded(node, true);
}

void GridDropSite::Finish() {
    entered_ = scrolledSinceAsked_ = false;
    acceptedEffect_ = Qt::IgnoreAction;
    expandTimer_.stop();
    tree_.AutoScroll().Stop();
    Mark(nullptr, dmNowhere);
}

bool GridDropSite::eventFilter(QObject*, QEvent* event) {
    const TreeBoundary inside;
    switch (event->type()) {
    case QEvent::DragEnter: {
        auto& enter = static_cast<QDropEvent&>(*event);
        enter.setDropAction(DragEnter(DragOf(enter)));
        enter.accept();  // or no move would follow, and the owner may accept one elsewhere
        return true;
    }
    case QEvent::DragMove: {
        auto& move = static_cast<QDropEvent&>(*event);
        Answer(move, DragOver(DragOf(move)));
        return true;
    }
    case QEvent::DragLeave: DragLeave(); return true;
    case QEvent::Drop: DeliverDrop(static_cast<QDropEvent&>(*event)); return true;
    default: return false;
    }
}

void GridDropSite::DeliverDrop(QDropEvent& event) {
    try {
        Answer(event, Drop(DragOf(event)));
    } catch (const Exception&) {
        Answer(event, Qt::IgnoreAction);  // the source must keep what did not arrive
    }
}

}  // namespace quillix
