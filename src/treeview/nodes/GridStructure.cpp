#include "treeview/nodes/GridStructure.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include <QScopeGuard>

#include "treeview/BaseTreeGrid.h"
#include "treeview/GridError.h"
#include "treeview/clipboard/GridClipboard.h"
#include "treeview/hints/GridHints.h"
#include "treeview/input/CellEditing.h"
#include "treeview/nodes/ChangeNotifier.h"
#include "treeview/nodes/GridFocus.h"
#include "treeview/nodes/GridSelection.h"
#include "treeview/nodes/NodeInitializer.h"
#include "treeview/nodes/NodeSorter.h"
#include "treeview/nodes/NodeStore.h"
#include "treeview/nodes/NodeWalker.h"
#include "treeview/streams/GridStreams.h"
#include "treeview/view/RowIndex.h"
#include "treeview/view/Scroller.h"

namespace quillix {
namespace {

constexpr int kHelpMoveIntoItself = 2001;
constexpr int kHelpNoRoomForData = 2008;

void AssertNotIterating(const TBaseTreeGrid& tree) {
    GridAssert(!tree.Has(tsIterating),
               "Deleting nodes during tree iteration leads to invalid pointers.");
}

bool IsBeside(TGridNodeAttachMode mode) {
    return mode == amInsertBefore || mode == amInsertAfter;
}

}  // namespace

PGridNode GridStructure::AddChild(PGridNode parent, void* userData) {
    if (tree_.Has(toReadOnly) || Going(parent))
        return nullptr;
    NodeStore& store = tree_.Nodes();
    tree_.Editing().CancelEditNode();
    parent = tree_.Initializer().Ready(store.OrRoot(parent));
    if (!parent)
        return nullptr;

    const PGridNode node = Append(parent);
    const bool dataFits = store.NodeDataSize() >= static_cast<int>(sizeof userData);
    if (userData && dataFits) {
        std::memcpy(store.GetNodeData(node), &userData, sizeof userData);
        node->States.Include(vsInitialUserData);
    }
    // OnMeasureItem may delete the new node, or its parent with it.
    std::optional<WalkScope> measuring;
    if (tree_.Has(toVariableNodeHeight)) {
        measuring.emplace();
        tree_.Rows().GetNodeHeight(node);
    }
    if (!NodeStore::Gone(parent))
        ChildrenAdded(parent);
    if (userData && !dataFits) {
        RaiseGridError(QStringLiteral("Cannot set initial user data because there is not enough "
                                      "user data space allocated."),
                       kHelpNoRoomForData);
    }
    return NodeStore::Gone(node) ? nullptr : node;
}

void GridStructure::SetChildCount(PGridNode parent, std::uint32_t count) {
    parent = tree_.Nodes().OrRoot(parent);
    if (tree_.Has(toReadOnly) || count == parent->ChildCount || Going(parent))
        return;
    if (count == 0) {
        DeleteChildren(parent);
        return;
    }
    // Each new node is measured, and OnMeasureItem may delete nodes: the counts are taken once, so
    // that such a handler cannot keep the loops going.
    const WalkScope walk;
    tree_.Updates().Quietly([&] {
        const std::uint32_t missing = count > parent->ChildCount ? count - parent->ChildCount : 0;
        for (std::uint32_t made = 0; made < missing && !NodeStore::Gone(parent); ++made)
            tree_.Rows().GetNodeHeight(Append(parent));
        const std::uint32_t surplus =
            NodeStore::Gone(parent) || count > parent->ChildCount ? 0 : parent->ChildCount - count;
        for (std::uint32_t deleted = 0; deleted < surplus && parent->LastChild; ++deleted)
            DeleteNode(parent->LastChild);
    });
    if (!NodeStore::Gone(parent))
        ChildrenAdded(parent);
}

void GridStructure::SetRootNodeCount(std::uint32_t count) {
    if (count == tree_.Nodes().RootNodeCount())
        return;
    InUpdate(tree_, [&] { SetChildCount(nullptr, count); });
}

void GridStructure::SetNodeDataSize(int size) {
    NodeStore& store = tree_.Nodes();
    if (std::max(size, -1) == store.NodeDataSize())
        return;
    const std::uint32_t count = store.RootNodeCount();
    if (count > 0)
        Clear();
    store.SetNodeDataSize(size);
    SetRootNodeCount(count);
}

PGridNode GridStructure::Append(PGridNode parent) {
    const PGridNode node = tree_.Nodes().MakeNewNode();
    InternalConnectNode(node, parent, amAddChildLast);
    return node;
}

void GridStructure::ChildrenAdded(PGridNode parent) {
    tree_.Sorter().AutoSort(parent);
    tree_.Updates().LayoutChanged();
    tree_.Updates().StructureChange(parent, crChildAdded);
}

void GridStructure::DeleteNode(PGridNode node) {
    if (!UnlessRoot(node) || node->Has(vsDeleting) || tree_.Has(toReadOnly))
        return;
    AssertNotIterating(tree_);
    ChangeNotifier& updates = tree_.Updates();
    const MarkedNode doomed(tree_.Nodes(), node, vsDeleting);
    // The parent hears first, then the node: OnChange if it was selected; its children go, and it
    // hears of that; then the focus events if it had the focus, and OnFreeNode last.
    if (!node->Parent->Has(vsClearing))
        updates.StructureChange(node->Parent, crChildDeleted);
    if (doomed)
        tree_.Selection().Release(doomed);
    if (doomed)
        AbandonEditWithin(doomed, true);
    if (doomed && doomed->FirstChild)
        EmptyNode(doomed, false);
    if (doomed)
        updates.Quietly([&] { FreeLeaf(doomed); });
}

void GridStructure::DeleteChildren(PGridNode parent, bool resetHasChildren) {
    parent = tree_.Nodes().OrRoot(parent);
    if (parent->ChildCount == 0 || tree_.Has(toReadOnly))
        return;
    AssertNotIterating(tree_);
    EmptyNode(parent, resetHasChildren);
}

void GridStructure::EmptyNode(PGridNode parent, bool resetHasChildren) {
    NodeStore& store = tree_.Nodes();
    tree_.Updates().Emptying([&] {
        const NodeRef emptied(store, parent);
        AbandonEditWithin(parent, false);
        if (emptied)
            FreeChildren(emptied);
        if (!emptied)
            return;
        if (resetHasChildren && parent->ChildCount == 0)
            parent->States.Exclude(vsHasChildren);
        if (!parent->IsRoot())
            store.SetExpanded(parent, false);
        tree_.Updates().ChildrenChanged(parent);
        tree_.Updates().StructureChange(parent, crChildDeleted);
    });
}

void GridStructure::DeleteSelectedNodes() {
    if (tree_.Selection().SelectionCount() == 0 || tree_.Has(toReadOnly))
        return;
    InUpdate(tree_, [&] {
        // A handler may delete nodes of the list, or add others in their stead: the records of
        // the deleted ones are kept until the end, so each is seen to be gone.
        const WalkScope walk;
        const std::vector<PGridNode> nodes = tree_.Walk().GetSortedSelection(true);
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
            if (!NodeStore::Gone(*node))
                DeleteNode(*node);
        }
    });
}

void GridStructure::Clear() {
    if (tree_.Has(toReadOnly))
        return;
    InUpdate(tree_, [&] {
        tree_.Editing().Abandon();
        tree_.Clipboard().Withdraw();
        tree_.Selection().ClearSelection();
        tree_.Nodes().ClearReferencesTo(tree_.Focus().FocusedNode());
        DeleteChildren(nullptr, true);
        tree_.Scroll().SetOffsetXY({0, 0});
    });
}

bool GridStructure::Going(const TGridNode* node) {
    for (; node; node = node->Parent) {
        if (node->Has(vsDeleting))
            return true;
    }
    return false;
}

void GridStructure::AbandonEditWithin(PGridNode node, bool includingNode) {
    const PGridNode edited = tree_.Editing().EditedNode();
    if ((includingNode && edited == node) || HasAsParent(edited, node))
        tree_.Editing().Abandon();
}

// The children that go are marked vsDeleting, and a node whose own children are going is marked
// vsClearing as well. Nothing is added or moved below a node that goes (see Going), so the loop
// ends: a parent that goes takes all of its children along; one that stays takes those that it
// had when it began, and keeps what handlers give it meanwhile.
//
// One leaf goes at a time, the last first, so that each handler finds a tree that is whole. The
// way down is taken again from the parent after each leaf, since the handlers may have changed
// anything on it; each step down marks a node, so that costs the depth once more per leaf. On the
// way down each node leaves the selection before its children go, as if it were deleted alone.
void GridStructure::FreeChildren(PGridNode parent) {
    NodeStore& store = tree_.Nodes();
    const MarkedNode clearing(store, parent, vsClearing);
    if (!parent->Has(vsDeleting)) {
        for (PGridNode child = parent->FirstChild; child; child = child->NextSibling)
            child->States.Include(vsDeleting);
    }
    try {
        FreeMarked(parent, clearing);
    } catch (...) {
        // A handler's error leaves the rest in place, and free to go later.
        for (PGridNode node = clearing ? parent->FirstChild : nullptr; node;
             node = NextInPreOrder(node, parent))
            node->States -= {vsDeleting, vsClearing};
        throw;
    }
}

void GridStructure::FreeMarked(PGridNode parent, const NodeRef& clearing) {
    PGridNode node = parent;
    while (clearing) {
        PGridNode child = LastToGo(node);
        if (child && child->Has(vsClearing)) {
            node = child;
            continue;
        }
        if (child) {
            tree_.Selection().Release(child);
            if (child->FirstChild) {
                child->States.Include(vsClearing);
                node = child;
                continue;
            }
        } else if (node == parent) {
            return;
        }
        FreeLeaf(child ? child : node);
        node = parent;
    }
}

PGridNode GridStructure::LastToGo(PGridNode parent) {
    const bool all = parent->Has(vsDeleting);
    for (PGridNode child = parent->LastChild; child; child = child->PrevSibling) {
        if (all)
            child->States.Include(vsDeleting);
        if (child->Has(vsDeleting))
            return child;
    }
    return nullptr;
}

// The node has lost its children; the handlers that it calls may move it (in which case it lives
// on) or hand it children through a stream (which the caller's loop then takes).
void GridStructure::FreeLeaf(PGridNode node) {
    NodeStore& store = tree_.Nodes();
    const NodeRef leaving(store, node);
    if (node->Has(vsClearing)) {
        node->States.Exclude(vsClearing);
        tree_.Updates().StructureChange(node, crChildDeleted);
    }
    tree_.Selection().Release(node);
    if (leaving && node == tree_.Focus().FocusedNode())
        tree_.Focus().Abandon();
    if (!leaving || !node->Has(vsDeleting) || node->FirstChild)
        return;
    tree_.Selection().Forget(node);
    tree_.Rows().Forget(node);
    tree_.Hints().CancelHint();
    InternalDisconnectNode(node);
    store.ClearReferencesTo(node);
    const auto release = qScopeGuard([&] { store.Release(node); });
    if (node->Has(vsInitialized) || store.CarriesData(node))
        tree_.OnFreeNode.Tell(WalkScope(), node);
}

void GridStructure::MoveTo(PGridNode source, PGridNode target, TGridNodeAttachMode mode,
                           bool childrenOnly) {
    if (!UnlessRoot(source) || mode == amNoWhere || tree_.Has(toReadOnly) || Going(source) ||
        Going(target))
        return;
    GridAssert(TreeFromNode(source) == &tree_, "The source tree must contain the source node.");
    if (source == target && !(childrenOnly && IsBeside(mode)))
        return;
    if (!target) {
        target = tree_.Nodes().Root();
        mode = amAddChildFirst;
    } else if (target->IsRoot() && IsBeside(mode)) {
        mode = mode == amInsertBefore ? amAddChildFirst : amAddChildLast;
    }
    TBaseTreeGrid& targetTree = *TreeFromNode(target);
    targetTree.Initializer().NeedChildren(targetTree.Initializer().Ready(target));

    // The handler may delete the source or the target, and the target may lie in another tree.
    const NodeRef moved(tree_.Nodes(), source);
    const WalkScope walk;
    bool allowed = true;
    if (tree_.OnNodeMoving(walk, source, UnlessRoot(target), allowed) && allowed) {
        if (&targetTree == &tree_)
            MoveWithin(source, target, mode, childrenOnly);
        else
            MoveAcross(source, target, mode, childrenOnly);
        tree_.Updates().LayoutChanged();
    }
    tree_.Updates().StructureChange(childrenOnly ? nullptr : PGridNode{moved}, crNodeMoved);
}

void GridStructure::MoveWithin(PGridNode source, PGridNode target, TGridNodeAttachMode mode,
                               bool childrenOnly) {
    if (HasAsParent(target, source)) {
        RaiseGridError(
            QStringLiteral("Target node cannot be a child node of the node to be moved."),
            kHelpMoveIntoItself);
    }
    const auto move = [&](PGridNode node) {
        InternalDisconnectNode(node);
        InternalConnectNode(node, target, mode);
        tree_.OnNodeMoved.Tell(WalkScope(), node);
    };
    if (!childrenOnly) {
        move(source);
        return;
    }
    // Where each arrival lands in front of the one before, the last child has to go first. The
    // handlers may move the target meanwhile, below a child still to move among others: each step
    // looks again, and the moves end where one would make a cycle.
    const bool lastFirst = mode == amAddChildFirst || mode == amInsertAfter;
    const NodeRef from(tree_.Nodes(), source);
    const NodeRef to(tree_.Nodes(), target);
    while (from && to && from->FirstChild) {
        const PGridNode next = lastFirst ? from->LastChild : from->FirstChild;
        if (next == target || HasAsParent(target, next))
            return;
        move(next);
    }
}

// The trees' records differ, so the nodes travel as a stream, and go only once they have arrived.
void GridStructure::MoveAcross(PGridNode source, PGridNode target, TGridNodeAttachMode mode,
                               bool childrenOnly) {
    TBaseTreeGrid& targetTree = *TreeFromNode(target);
    if (targetTree.Has(toReadOnly))
        return;
    const QByteArray chunks =
        tree_.Streams().WriteNodesToMove(childrenOnly ? ChildrenOf(source) : std::vector{source});
    const NodeRef original(tree_.Nodes(), source);
    targetTree.Streams().ReceiveMovedNodes(chunks, target, mode);

    InUpdate(tree_, [&] {
        if (original)
            childrenOnly ? DeleteChildren(source) : DeleteNode(source);
    });
}

void GridStructure::InternalConnectNode(PGridNode node, PGridNode destination,
                                        TGridNodeAttachMode mode) {
    if (mode == amNoWhere)
        return;
    tree_.Nodes().Link(node, destination, mode);
    node->States -= {vsChecking, vsCutOrCopy, vsDeleting, vsClearing};
    const PGridNode parent = node->Parent;
    parent->States.Include(vsHasChildren);
    if (node->Has(vsVisible) || parent->ChildCount == 1)
        parent->States.Set(vsAllChildrenHidden, !node->Has(vsVisible));
}

void GridStructure::InternalDisconnectNode(PGridNode node) {
    GridAssert(UnlessRoot(node), "Node must neither be nil nor the root node.");
    const PGridNode parent = node->Parent;
    tree_.Nodes().Unlink(node);
    if (parent->IsRoot() || parent->Has(vsClearing))
        return;
    if (parent->ChildCount == 0) {
        parent->States.Exclude(vsHasChildren);
        tree_.Nodes().SetExpanded(parent, false);
    }
    if (parent->ChildCount == 0 || node->Has(vsVisible))
        tree_.Updates().ChildrenChanged(parent);
}

}  // namespace quillix
