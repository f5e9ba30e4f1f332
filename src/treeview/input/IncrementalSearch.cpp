#include "treeview/input/IncrementalSearch.h"

#include <QApplication>

#include "treeview/BaseTreeGrid.h"
#include "treeview/nodes/GridFocus.h"
#include "treeview/nodes/GridSelection.h"
#include "treeview/nodes/NodeWalker.h"
#include "treeview/paint/TextRoutines.h"

namespace quillix {

IncrementalSearch::IncrementalSearch(TBaseTreeGrid& tree) : tree_(tree), lastHit_(tree.Nodes()) {
    timeout_.setSingleShot(true);
    timeout_.callOnTimeout([this] { End(); });
}

void IncrementalSearch::Type(const QString& character) {
    const WalkScope walk;
    const bool forward = tree_.Behaviour().IncrementalSearchDirection == sdForward;
    const PGridNode start = StartNode();
    const QString text = buffer_ + character;
    // The same letter again steps through the nodes that begin with it.
    const bool cycles = buffer_ == character && start && tree_.MatchSearchText(start, text) != 0;
    const bool found = !cycles                  ? Search(text, start, forward)
                       : NodeStore::Gone(start) ? false
                                                : Search(character, Step(start, forward), forward);
    Missed(found, start);
    KeepAlive();
}

void IncrementalSearch::Backspace() {
    if (const QString text = WithoutLastCharacter(buffer_); !text.isEmpty()) {
        const PGridNode start = StartNode();
        // A shorter text looks back the way that the search came.
        const bool forward = tree_.Behaviour().IncrementalSearchDirection != sdForward;
        Missed(Search(text, start, forward), start);
    }
    KeepAlive();
}

// Typing on from a node that does not fit the text is worth a sound; a fresh start is not.
void IncrementalSearch::Missed(bool found, PGridNode start) {
    if (!found && start)
        QApplication::beep();
}

void IncrementalSearch::End() {
    timeout_.stop();
    buffer_.clear();
    lastHit_ = nullptr;
    tree_.DoStateChange({}, {tsIncrementalSearching});
}

void IncrementalSearch::KeepAlive() {
    tree_.DoStateChange({tsIncrementalSearching});
    timeout_.start(tree_.Behaviour().IncrementalSearchTimeout);
}

// The walk comes round to where it began. A handler may delete or move nodes on the way, the
// start among them, or hide it: then the walk ends there, or after as many steps as there are
// nodes.
bool IncrementalSearch::Search(const QString& text, PGridNode from, bool forward) {
    NodeStore& store = tree_.Nodes();
    const WalkScope walk;
    const std::uint64_t departures = store.Departures();
    PGridNode node = from;
    std::uint32_t steps = 0;
    do {
        if (node && Searchable(node) && tree_.MatchSearchText(node, text) == 0 &&
            !NodeStore::Gone(node)) {
            buffer_ = text;
            lastHit_ = node;
            tree_.Focus().SetFocusedNode(node);
            if (lastHit_)
                tree_.Selection().SelectOnly(node);
            return true;
        }
        if (store.Departures() != departures || ++steps > store.Root()->TotalCount)
            return false;
        node = Step(node, forward);
    } while (node != from && store.Departures() == departures);
    return false;
}

PGridNode IncrementalSearch::StartNode() const {
    PGridNode node = nullptr;
    if (tree_.Behaviour().IncrementalSearchStart == ssLastHit)
        node = lastHit_;
    else if (tree_.Behaviour().IncrementalSearchStart == ssFocusedNode)
        node = tree_.Focus().FocusedNode();
    return node && Searchable(node) ? node : nullptr;
}

PGridNode IncrementalSearch::Step(PGridNode node, bool forward) const {
    const NodeWalker& walk = tree_.Walk();
    switch (tree_.Behaviour().IncrementalSearch) {
    case isVisibleOnly:
        if (forward)
            return node ? walk.GetNextVisible(node) : walk.GetFirstVisible();
        return node ? walk.GetPreviousVisible(node) : walk.GetLastVisible();
    case isInitializedOnly:
        if (forward)
            return node ? walk.GetNextNoInit(node) : walk.GetFirstNoInit();
        return node ? walk.GetPreviousNoInit(node) : walk.GetLastNoInit();
    default:
        if (forward)
            return node ? walk.GetNext(node) : walk.GetFirst();
        return node ? walk.GetPrevious(node) : walk.GetLast();
    }
}

bool IncrementalSearch::Searchable(PGridNode node) const {
    switch (tree_.Behaviour().IncrementalSearch) {
    case isInitializedOnly: return node->Has(vsInitialized);
    case isVisibleOnly: return FullyVisible(node);
    default: return true;
    }
}

}  // namespace quillix
