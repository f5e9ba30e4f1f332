#include "treeview/nodes/NodeWalker.h"

#include "treeview/BaseTreeGrid.h"
#include "treeview/GridError.h"
#include "treeview/nodes/GridSelection.h"
#include "treeview/nodes/NodeInitializer.h"
#include "treeview/nodes/NodeStore.h"

namespace quillix {
namespace {

using Link = PGridNode TGridNode::*;
constexpr Link kForward = &TGridNode::NextSibling;
constexpr Link kBackward = &TGridNode::PrevSibling;

// Each walk is written once; without an initializer it follows the bare links. With one, the
// handlers that it calls may delete any node on its way, the one that it arrives at included; the
// records stay readable, and a step may arrive at a node that has gone: Initializing below sees to
// it that no such node is the answer. No walk sets out from a node that has gone.
class Walk {
public:
    Walk(NodeStore& store, NodeInitializer* initializer)
        : root_(store.Root()), initializer_(initializer) {}

    PGridNode FirstChild(PGridNode parent) const { return Ready(Opened(parent)->FirstChild); }
    PGridNode LastChild(PGridNode parent) const { return Ready(Opened(parent)->LastChild); }

    PGridNode Last(PGridNode parent) const {
        PGridNode last = nullptr;
        for (PGridNode child = LastChild(parent); child; child = LastChild(child))
            last = child;
        return last;
    }

    PGridNode Sibling(PGridNode node, Link link) const {
        return Given(node) ? Ready(node->*link) : nullptr;
    }

    PGridNode Next(PGridNode node) const {
        return Given(node) ? Ready(NextInPreOrder(Opened(node))) : nullptr;
    }

    PGridNode Previous(PGridNode node) const {
        if (!Given(node))
            return nullptr;
        if (!node->PrevSibling)
            return Ready(UnlessRoot(node->Parent));
        const PGridNode last = Last(node->PrevSibling);
        return last ? last : node->PrevSibling;
    }

    PGridNode VisibleSibling(PGridNode node, Link link) const {
        GridAssert(UnlessRoot(node), "Invalid parameter.");
        return Given(node) ? FirstVisibleFrom(node->*link, link) : nullptr;
    }

    PGridNode FirstVisibleChild(PGridNode parent) const {
        return FirstVisibleFrom(FirstChild(parent), kForward);
    }

    PGridNode LastVisibleChild(PGridNode parent) const {
        return !parent || FullyVisible(parent) ? LastShownChild(parent) : nullptr;
    }

    PGridNode LastVisible(PGridNode parent) const {
        const PGridNode child = LastVisibleChild(parent);
        return child ? LastRowOf(child) : nullptr;
    }

    PGridNode NextVisible(PGridNode node) const {
        if (!Given(node))
            return nullptr;
        // From a node without a row, the walk goes on behind the ancestor that hides it.
        const PGridNode shown = GetVisibleParent(node);
        if (shown != node) {
            while (node->Parent != shown)
                node = node->Parent;
            if (!shown->Has(vsExpanded))
                node = shown;
        } else if (Ready(node)->Has(vsExpanded)) {
            if (const PGridNode child = FirstVisibleChild(node))
                return child;
        }
        for (; !node->IsRoot(); node = node->Parent) {
            if (const PGridNode next = FirstVisibleFrom(node->NextSibling, kForward))
                return next;
        }
        return nullptr;
    }

    PGridNode PreviousVisible(PGridNode node) const {
        if (!Given(node))
            return nullptr;
        const PGridNode shown = GetVisibleParent(node);
        if (shown != node)
            return UnlessRoot(LastRowOf(shown));
        const PGridNode previous = FirstVisibleFrom(node->PrevSibling, kBackward);
        return previous ? LastRowOf(previous) : Ready(UnlessRoot(node->Parent));
    }

private:
    static bool Given(const TGridNode* node) {
        GridAssert(!node || !node->IsRoot(), "Node must not be the hidden root node.");
        return node && !NodeStore::Gone(node);
    }

    // The node, even if the handlers deleted it.
    PGridNode Ready(PGridNode node) const {
        if (initializer_)
            initializer_->Ready(node);
        return node;
    }

    PGridNode Opened(PGridNode node) const {
        if (!node)
            return root_;
        if (initializer_)
            initializer_->NeedChildren(initializer_->Ready(node));
        return node;
    }

    PGridNode FirstVisibleFrom(PGridNode node, Link link) const {
        while (Ready(node) && !node->Has(vsVisible))
            node = node->*link;
        return node;
    }

    PGridNode LastShownChild(PGridNode parent) const {
        if (parent && !parent->Has(vsExpanded))
            return nullptr;
        return FirstVisibleFrom(LastChild(parent), kBackward);
    }

    PGridNode LastRowOf(PGridNode node) const {
        while (const PGridNode child = LastShownChild(node))
            node = child;
        return node;
    }

    PGridNode root_;
    NodeInitializer* initializer_;
};

// Runs a walk that may call handlers. Where they delete the node that it arrives at, the walk sets
// out again from where it began, as long as that node is there. Each try costs the handlers a
// node, and the tries are bounded by the nodes that there were, so that handlers which add a node
// for each that they delete cannot keep it going.
template <typename Step>
PGridNode Initializing(TBaseTreeGrid& tree, const TGridNode* from, const Step& step) {
    const WalkScope scope;
    const Walk walk(tree.Nodes(), &tree.Initializer());
    for (std::uint32_t tries = tree.Nodes().Root()->TotalCount;; --tries) {
        const PGridNode node = step(walk);
        if (!node || !NodeStore::Gone(node))
            return node;
        if (tries == 0 || (from && NodeStore::Gone(from)))
            return nullptr;
    }
}

Walk Bare(TBaseTreeGrid& tree) {
    return Walk(tree.Nodes(), nullptr);
}

PGridNode NextWith(TGridNodeState state, PGridNode node) {
    do {
        node = NextInPreOrder(node);
    } while (node && !node->Has(state));
    return node;
}

std::vector<PGridNode> Collect(PGridNode root, TGridNodeState state, bool resolve,
                               std::size_t limit) {
    std::vector<PGridNode> nodes;
    nodes.reserve(limit);
    for (PGridNode node = root->FirstChild; node && nodes.size() < limit;) {
        const bool marked = node->Has(state);
        if (marked)
            nodes.push_back(node);
        node = marked && resolve ? NextAfterSubtree(node) : NextInPreOrder(node);
    }
    return nodes;
}

}  // namespace

PGridNode NodeWalker::GetFirst() const {
    return Initializing(tree_, nullptr, [&](const Walk& walk) { return walk.FirstChild(nullptr); });
}

PGridNode NodeWalker::GetFirstNoInit() const {
    return Bare(tree_).FirstChild(nullptr);
}

PGridNode NodeWalker::GetNext(PGridNode node) const {
    return Initializing(tree_, node, [&](const Walk& walk) { return walk.Next(node); });
}

PGridNode NodeWalker::GetNextNoInit(PGridNode node) const {
    return Bare(tree_).Next(node);
}

PGridNode NodeWalker::GetPrevious(PGridNode node) const {
    return Initializing(tree_, node, [&](const Walk& walk) { return walk.Previous(node); });
}

PGridNode NodeWalker::GetPreviousNoInit(PGridNode node) const {
    return Bare(tree_).Previous(node);
}

PGridNode NodeWalker::GetLast(PGridNode parent) const {
    return Initializing(tree_, parent, [&](const Walk& walk) { return walk.Last(parent); });
}

PGridNode NodeWalker::GetLastNoInit(PGridNode parent) const {
    return Bare(tree_).Last(parent);
}

PGridNode NodeWalker::GetFirstChild(PGridNode parent) const {
    return Initializing(tree_, parent, [&](const Walk& walk) { return walk.FirstChild(parent); });
}

PGridNode NodeWalker::GetLastChild(PGridNode parent) const {
    return Initializing(tree_, parent, [&](const Walk& walk) { return walk.LastChild(parent); });
}

PGridNode NodeWalker::GetLastChildNoInit(PGridNode parent) const {
    return Bare(tree_).LastChild(parent);
}

PGridNode NodeWalker::GetNextSibling(PGridNode node) const {
    return Initializing(tree_, node,
                        [&](const Walk& walk) { return walk.Sibling(node, kForward); });
}

PGridNode NodeWalker::GetPreviousSibling(PGridNode node) const {
    return Initializing(tree_, node,
                        [&](const Walk& walk) { return walk.Sibling(node, kBackward); });
}

PGridNode NodeWalker::GetFirstVisible() const {
    return Initializing(tree_, nullptr,
                        [&](const Walk& walk) { return walk.FirstVisibleChild(nullptr); });
}

PGridNode NodeWalker::GetFirstVisibleNoInit() const {
    return Bare(tree_).FirstVisibleChild(nullptr);
}

PGridNode NodeWalker::GetNextVisible(PGridNode node) const {
    return Initializing(tree_, node, [&](const Walk& walk) { return walk.NextVisible(node); });
}

PGridNode NodeWalker::GetNextVisibleNoInit(PGridNode node) const {
    return Bare(tree_).NextVisible(node);
}

PGridNode NodeWalker::GetPreviousVisible(PGridNode node) const {
    return Initializing(tree_, node, [&](const Walk& walk) { return walk.PreviousVisible(node); });
}

PGridNode NodeWalker::GetPreviousVisibleNoInit(PGridNode node) const {
    return Bare(tree_).PreviousVisible(node);
}

PGridNode NodeWalker::GetLastVisible(PGridNode parent) const {
    return Initializing(tree_, parent, [&](const Walk& walk) { return walk.LastVisible(parent); });
}

PGridNode NodeWalker::GetLastVisibleNoInit(PGridNode parent) const {
    return Bare(tree_).LastVisible(parent);
}

PGridNode NodeWalker::GetFirstVisibleChild(PGridNode parent) const {
    return Initializing(tree_, parent,
                        [&](const Walk& walk) { return walk.FirstVisibleChild(parent); });
}

PGridNode NodeWalker::GetLastVisibleChild(PGridNode parent) const {
    return Initializing(tree_, parent,
                        [&](const Walk& walk) { return walk.LastVisibleChild(parent); });
}

PGridNode NodeWalker::GetLastVisibleChildNoInit(PGridNode parent) const {
    return Bare(tree_).LastVisibleChild(parent);
}

PGridNode NodeWalker::GetNextVisibleSibling(PGridNode node) const {
    return Initializing(tree_, node,
                        [&](const Walk& walk) { return walk.VisibleSibling(node, kForward); });
}

PGridNode NodeWalker::GetNextVisibleSiblingNoInit(PGridNode node) const {
    return Bare(tree_).VisibleSibling(node, kForward);
}

PGridNode NodeWalker::GetPreviousVisibleSibling(PGridNode node) const {
    return Initializing(tree_, node,
                        [&](const Walk& walk) { return walk.VisibleSibling(node, kBackward); });
}

PGridNode NodeWalker::GetPreviousVisibleSiblingNoInit(PGridNode node) const {
    return Bare(tree_).VisibleSibling(node, kBackward);
}

PGridNode NodeWalker::ReadyNext(TGridNodeState state, PGridNode node) const {
    if (node && NodeStore::Gone(node))
        return nullptr;
    const PGridNode next = NextWith(state, tree_.Nodes().OrRoot(node));
    tree_.Initializer().Ready(next);
    return next;
}

PGridNode NodeWalker::GetFirstInitialized() const {
    return NextWith(vsInitialized, tree_.Nodes().Root());
}

PGridNode NodeWalker::GetNextInitialized(PGridNode node) const {
    return node && !NodeStore::Gone(node) ? NextWith(vsInitialized, node) : nullptr;
}

PGridNode NodeWalker::GetNextSelected(PGridNode node) const {
    if (tree_.Selection().SelectionCount() == 0)
        return nullptr;
    return Initializing(tree_, node, [&](const Walk&) { return ReadyNext(vsSelected, node); });
}

PGridNode NodeWalker::GetNextCutCopy(PGridNode node) const {
    if (!tree_.TreeStates().HasAny({tsCopyPending, tsCutPending}))
        return nullptr;
    return Initializing(tree_, node, [&](const Walk&) { return ReadyNext(vsCutOrCopy, node); });
}

std::vector<PGridNode> NodeWalker::GetSortedSelection(bool resolve) const {
    return Collect(tree_.Nodes().Root(), vsSelected, resolve, tree_.Selection().SelectionCount());
}

std::vector<PGridNode> NodeWalker::GetSortedCutCopySet(bool resolve) const {
    return Collect(tree_.Nodes().Root(), vsCutOrCopy, resolve, tree_.Nodes().Root()->TotalCount);
}

}  // namespace quillix
