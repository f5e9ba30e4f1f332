#include "treeview/nodes/ChangeNotifier.h"

#include <utility>

#include "treeview/BaseTreeGrid.h"
#include "treeview/hints/GridHints.h"
#include "treeview/input/CellEditing.h"
#include "treeview/nodes/GridSelection.h"
#include "treeview/nodes/NodeSorter.h"
#include "treeview/view/Repainter.h"
#include "treeview/view/RowIndex.h"
#include "treeview/view/Scroller.h"
#include "treeview/view/ToggleAnimation.h"

namespace quillix {

ChangeNotifier::ChangeNotifier(TBaseTreeGrid& tree)
    : tree_(tree), changed_(tree.Nodes()), restructured_(tree.Nodes()) {
    changeTimer_.setSingleShot(true);
    structureTimer_.setSingleShot(true);
    changeTimer_.callOnTimeout([this] { DoChange(); });
    structureTimer_.callOnTimeout([this] { DoStructureChange(); });
}

void ChangeNotifier::BeginUpdate() {
    tree_.OnUpdating(count_ == 0 ? usBegin : usUpdate);
    ++count_;
    tree_.DoStateChange({tsUpdating});
}

void ChangeNotifier::EndUpdate() {
    if (count_ > 0 && --count_ == 0) {
        if (tree_.Has(tsUpdateHiddenChildrenNeeded)) {
            for (PGridNode node = tree_.Nodes().Root(); node; node = NextInPreOrder(node))
                DetermineHiddenChildrenFlag(node);
        }
        tree_.DoStateChange({}, {tsUpdating, tsUpdateHiddenChildrenNeeded});
        tree_.Selection().Pack();
        Deliver(false);
        tree_.Sorter().AutoSortTree();
    }
    tree_.OnUpdating(count_ == 0 ? usEnd : usUpdate);
}

void ChangeNotifier::EndEmptying() {
    if (--emptying_ == 0 && count_ == 0)
        tree_.Selection().Pack();
}

void ChangeNotifier::EndQuiet() {
    --quiet_;
    Deliver(Delays());
}

void ChangeNotifier::Deliver(bool delayed) {
    if (Updating())
        return;
    LayoutChanged();
    const int delay = tree_.Behaviour().ChangeDelay;
    if (tree_.Has(tsStructureChangePending))
        delayed ? structureTimer_.start(delay) : DoStructureChange();
    if (tree_.Has(tsChangePending))
        delayed ? changeTimer_.start(delay) : DoChange();
}

bool ChangeNotifier::Delays() const {
    return tree_.Behaviour().ChangeDelay > 0 && !tree_.Has(tsSynchMode);
}

void ChangeNotifier::Change(PGridNode node) {
    changed_ = node;
    tree_.DoStateChange({tsChangePending});
    if (!Updating())
        Delays() ? changeTimer_.start(tree_.Behaviour().ChangeDelay) : DoChange();
}

void ChangeNotifier::ChangeNow(PGridNode node) {
    changed_ = node;
    DoChange();
}

void ChangeNotifier::StructureChange(PGridNode node, TChangeReason reason) {
    restructured_ = UnlessRoot(node);
    if (reason != crIgnore)
        reason_ = reason_ == crIgnore ? reason : crAccumulated;
    tree_.DoStateChange({tsStructureChangePending});
    if (!Updating())
        Delays() ? structureTimer_.start(tree_.Behaviour().ChangeDelay) : DoStructureChange();
}

void ChangeNotifier::LayoutChanged() {
    if (Updating())
        return;
    tree_.Animation().Stop();
    tree_.Hints().CancelHint();
    tree_.Rows().ValidateCache();
    tree_.Repaints().Invalidate();
    tree_.Scroll().UpdateScrollBars();
    tree_.Editing().UpdateEditBounds();
}

void ChangeNotifier::ChildrenChanged(PGridNode parent) {
    if (parent->IsRoot())
        return;
    if (count_ > 0)
        tree_.DoStateChange({tsUpdateHiddenChildrenNeeded});
    else
        DetermineHiddenChildrenFlag(parent);
}

// The pending state is left first, so that a change made by the handler is reported as well.
void ChangeNotifier::DoChange() {
    changeTimer_.stop();
    tree_.DoStateChange({}, {tsChangePending});
    tree_.OnChange.Tell(WalkScope(), changed_);
}

void ChangeNotifier::DoStructureChange() {
    structureTimer_.stop();
    tree_.DoStateChange({}, {tsStructureChangePending});
    tree_.OnStructureChange.Tell(WalkScope(), restructured_, std::exchange(reason_, crIgnore));
}

ChangeNotifier& UpdatesOf(TBaseTreeGrid& tree) {
    return tree.Updates();
}

}  // namespace quillix
