#include "treeview/nodes/NodeWalker.h"

#include <optional>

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
// handlers that it calls may delete the very node that the step began at; the walk keeps that
// record readable until the step is over, and goes on from where the node was.
class Walk {
public:
    Walk(NodeStore& store, NodeInitializer* initializer)
        : root_(store.Root()), initializer_(initializer) {
        if (initializer_)
            scope_.emplace(store);
    }

    PGridNode FirstChild(PGridNode parent) const { return Ready(Opened(parent)->FirstChild); }
    PGridNode LastChild(PGridNode parent) const { return Ready(Opened(parent)->LastChild); }

    PGridNode Last(PGridNode parent) const {
        PGridNode last = nullptr;
        for (PGridNode child = LastChild(parent); child; child = LastChild(child))
            last = child;
        return Alive(last);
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
        return FirstVisibleFrom(node->*link, link);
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
        return node != nullptr;
    }

    PGridNode Ready(PGridNode node) const {
        return initializer_ ? initializer_->Ready(node) : node;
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
        return Alive(node);
    }

    // Null for a node that a handler deleted after the walk had reached it.
    static PGridNode Alive(PGridNode node) {
        return node && NodeStore::Gone(node) ? nullptr : node;
    }

    PGridNode root_;
    NodeInitializer* initializer_;
    std::optional<WalkScope> scope_;
};

Walk Initializing(TBaseTreeGrid& tree) {
    return Walk(tree.Nodes(), &tree.Initializer());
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
    return Initializing(tree_).FirstChild(nullptr);
}

PGridNode NodeWalker::GetFirstNoInit() const {
    return Bare(tree_).FirstChild(nullptr);
}

PGridNode NodeWalker::GetNext(PGridNode node) const {
    return Initializing(tree_).Next(node);
}

PGridNode NodeWalker::GetNextNoInit(PGridNode node) const {
    return Bare(tree_).Next(node);
}

PGridNode NodeWalker::GetPrevious(PGridNode node) const {
    return Initializing(tree_).Previous(node);
}

PGridNode NodeWalker::GetPreviousNoInit(PGridNode node) const {
    return Bare(tree_).Previous(node);
}

PGridNode NodeWalker::GetLast(PGridNode parent) const {
    return Initializing(tree_).Last(parent);
}

PGridNode NodeWalker::GetLastNoInit(PGridNode parent) const {
    return Bare(tree_).Last(parent);
}

PGridNode NodeWalker::GetFirstChild(PGridNode parent) const {
    return Initializing(tree_).FirstChild(parent);
}

PGridNode NodeWalker::GetLastChild(PGridNode parent) const {
    return Initializing(tree_).LastChild(parent);
}

PGridNode NodeWalker::GetLastChildNoInit(PGridNode parent) const {
    return Bare(tree_).LastChild(parent);
}

PGridNode NodeWalker::GetNextSibling(PGridNode node) const {
    return Initializing(tree_).Sibling(node, kForward);
}

PGridNode NodeWalker::GetPreviousSibling(PGridNode node) const {
    return Initializing(tree_).Sibling(node, kBackward);
}

PGridNode NodeWalker::GetFirstVisible() const {
    return Initializing(tree_).FirstVisibleChild(nullptr);
}

PGridNode NodeWalker::GetFirstVisibleNoInit() const {
    return Bare(tree_).FirstVisibleChild(nullptr);
}

PGridNode NodeWalker::GetNextVisible(PGridNode node) const {
    return Initializing(tree_).NextVisible(node);
}

PGridNode NodeWalker::GetNextVisibleNoInit(PGridNode node) const {
    return Bare(tree_).NextVisible(node);
}

PGridNode NodeWalker::GetPreviousVisible(PGridNode node) const {
    return Initializing(tree_).PreviousVisible(node);
}

PGridNode NodeWalker::GetPreviousVisibleNoInit(PGridNode node) const {
    return Bare(tree_).PreviousVisible(node);
}

PGridNode NodeWalker::GetLastVisible(PGridNode parent) const {
    return Initializing(tree_).LastVisible(parent);
}

PGridNode NodeWalker::GetLastVisibleNoInit(PGridNode parent) const {
    return Bare(tree_).LastVisible(parent);
}

PGridNode NodeWalker::GetFirstVisibleChild(PGridNode parent) const {
    return Initializing(tree_).FirstVisibleChild(parent);
}

PGridNode NodeWalker::GetLastVisibleChild(PGridNode parent) const {
    return Initializing(tree_).LastVisibleChild(parent);
}

PGridNode NodeWalker::GetLastVisibleChildNoInit(PGridNode parent) const {
    return Bare(tree_).LastVisibleChild(parent);
}

PGridNode NodeWalker::GetNextVisibleSibling(PGridNode node) const {
    return Initializing(tree_).VisibleSibling(node, kForward);
}

PGridNode NodeWalker::GetNextVisibleSiblingNoInit(PGridNode node) const {
    return Bare(tree_).VisibleSibling(node, kForward);
}

PGridNode NodeWalker::GetPreviousVisibleSibling(PGridNode node) const {
    return Initializing(tree_).VisibleSibling(node, kBackward);
}

PGridNode NodeWalker::GetPreviousVisibleSiblingNoInit(PGridNode node) const {
    return Bare(tree_).VisibleSibling(node, kBackward);
}

PGridNode NodeWalker::GetFirstInitialized() const {
    return NextWith(vsInitialized, tree_.Nodes().Root());
}

PGridNode NodeWalker::GetNextInitialized(PGridNode node) const {
    return node ? NextWith(vsInitialized, node) : nullptr;
}

PGridNode NodeWalker::GetNextSelected(PGridNode node) const {
    if (tree_.Selection().SelectionCount() == 0)
        return nullptr;
    return tree_.Initializer().Ready(NextWith(vsSelected, tree_.Nodes().OrRoot(node)));
}

PGridNode NodeWalker::GetNextCutCopy(PGridNode node) const {
    if (!tree_.TreeStates().HasAny({tsCopyPending, tsCutPending}))
        return nullptr;
    return tree_.Initializer().Ready(NextWith(vsCutOrCopy, tree_.Nodes().OrRoot(node)));
}

std::vector<PGridNode> NodeWalker::GetSortedSelection(bool resolve) const {
    return Collect(tree_.Nodes().Root(), vsSelected, resolve, tree_.Selection().SelectionCount());
}

std::vector<PGridNode> NodeWalker::GetSortedCutCopySet(bool resolve) const {
    return Collect(tree_.Nodes().Root(), vsCutOrCopy, resolve, tree_.Nodes().Root()->TotalCount);
}

}  // namespace quillix
