#pragma once

#include <vector>

#include "treeview/nodes/GridNode.h"

namespace quillix {

// The ways through a tree. Null is the answer when there is no such node, and the root is never
// one, nor is a node that has gone: a walk from such a node answers null. A walk initialises the
// nodes that it returns and makes the children that it enters; the NoInit forms do neither, and
// so fire no event.
class NodeWalker {
public:
    explicit NodeWalker(TBaseTreeGrid& tree) : tree_(tree) {}

    // All nodes, in pre-order. Where a parent is asked for, null stands for the root.
    PGridNode GetFirst() const;
    PGridNode GetFirstNoInit() const;
    PGridNode GetNext(PGridNode node) const;
    PGridNode GetNextNoInit(PGridNode node) const;
    PGridNode GetPrevious(PGridNode node) const;
    PGridNode GetPreviousNoInit(PGridNode node) const;
    PGridNode GetLast(PGridNode parent = nullptr) const;
    PGridNode GetLastNoInit(PGridNode parent = nullptr) const;
    PGridNode GetFirstInitialized() const;
    PGridNode GetNextInitialized(PGridNode node) const;

    // One sibling list.
    PGridNode GetFirstChild(PGridNode parent) const;
    PGridNode GetLastChild(PGridNode parent) const;
    PGridNode GetLastChildNoInit(PGridNode parent) const;
    PGridNode GetNextSibling(PGridNode node) const;
    PGridNode GetPreviousSibling(PGridNode node) const;

    // The rows that are shown.
    PGridNode GetFirstVisible() const;
    PGridNode GetFirstVisibleNoInit() const;
    PGridNode GetNextVisible(PGridNode node) const;
    PGridNode GetNextVisibleNoInit(PGridNode node) const;
    PGridNode GetPreviousVisible(PGridNode node) const;
    PGridNode GetPreviousVisibleNoInit(PGridNode node) const;
    PGridNode GetLastVisible(PGridNode parent = nullptr) const;
    PGridNode GetLastVisibleNoInit(PGridNode parent = nullptr) const;
    PGridNode GetFirstVisibleChild(PGridNode parent) const;
    PGridNode GetLastVisibleChild(PGridNode parent) const;
    PGridNode GetLastVisibleChildNoInit(PGridNode parent) const;
    PGridNode GetNextVisibleSibling(PGridNode node) const;
    PGridNode GetNextVisibleSiblingNoInit(PGridNode node) const;
    PGridNode GetPreviousVisibleSibling(PGridNode node) const;
    PGridNode GetPreviousVisibleSiblingNoInit(PGridNode node) const;

    // Marked nodes, in pre-order. `resolve` leaves out those below another marked one.
    PGridNode GetFirstSelected() const { return GetNextSelected(nullptr); }
    PGridNode GetNextSelected(PGridNode node) const;
    PGridNode GetFirstCutCopy() const { return GetNextCutCopy(nullptr); }
    PGridNode GetNextCutCopy(PGridNode node) const;
    std::vector<PGridNode> GetSortedSelection(bool resolve) const;
    std::vector<PGridNode> GetSortedCutCopySet(bool resolve) const;

private:
    // The next node with the state, made ready even if the handlers delete it.
    PGridNode ReadyNext(TGridNodeState state, PGridNode node) const;

    TBaseTreeGrid& tree_;
};

}  // namespace quillix
