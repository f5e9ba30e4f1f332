#include "treeview/nodes/GridExpansion.h"

#include <vector>

#include "treeview/BaseTreeGrid.h"
#include "treeview/GridError.h"
#include "treeview/nodes/ChangeNotifier.h"
#include "treeview/nodes/GridStructure.h"
#include "treeview/nodes/NodeInitializer.h"
#include "treeview/nodes/NodeStore.h"
#include "treeview/nodes/NodeWalker.h"
#include "treeview/view/Repainter.h"
#include "treeview/view/Scroller.h"
#include "treeview/view/ToggleAnimation.h"

namespace quillix {

void GridExpansion::ToggleNode(PGridNode node) {
    GridAssert(node, "Node must not be nil.");
    if (node->IsRoot() || node->States.HasAny({vsToggling, vsDeleting}))
        return;
    const MarkedNode toggling(tree_.Nodes(), node, vsToggling);
    const bool collapse = node->Has(vsExpanded);
    const auto& question = collapse ? tree_.OnCollapsing : tree_.OnExpanding;
    if (!Allows(question, WalkScope(), node) || !toggling)
        return;
    if (collapse)
        Collapse(node);
    else
        Expand(node);
}

void GridExpansion::Expand(PGridNode node) {
    const WalkScope walk;
    tree_.Initializer().NeedChildren(tree_.Initializer().Ready(node));
    if (NodeStore::Gone(node))
        return;
    if (node->ChildCount == 0) {
        tree_.Repaints().InvalidateRow(node);
        return;
    }
    tree_.Animation().Prepare(node);
    tree_.Nodes().SetExpanded(node, true);
    tree_.Updates().LayoutChanged();
    if (tree_.Has(toAutoScrollOnExpand))
        ScrollToChildren(node);
    tree_.Animation().Play(node);
    if (!NodeStore::Gone(node))
        tree_.OnExpanded.Tell(walk, node);
}

void GridExpansion::Collapse(PGridNode node) {
    tree_.Animation().Prepare(node);
    tree_.Nodes().SetExpanded(node, false);
    tree_.Updates().LayoutChanged();
    tree_.Animation().Play(node);

    if (tree_.OnCollapsed(WalkScope(), node) && tree_.Has(toAutoFreeOnCollapse))
        tree_.Structure().DeleteChildren(node);
}

void GridExpansion::ScrollToChildren(PGridNode node) {
    // A node that opens as it is initialised for painting must not move the page being painted.
    if (tree_.Updates().Updating() || tree_.Has(tsPainting) || !FullyVisible(node))
        return;
    if (node->TotalHeight > static_cast<std::uint32_t>(tree_.viewport()->height()))
        tree_.Scroll().SetTopNode(node);
    else
        tree_.Scroll().ScrollIntoView(tree_.Walk().GetLastVisibleChildNoInit(node),
                                      tree_.Has(toCenterScrollIntoView));
}

void GridExpansion::SetExpanded(PGridNode node, bool expanded) {
    if (node && node->Has(vsExpanded) != expanded)
        ToggleNode(node);
}

void GridExpansion::ExpandAncestors(PGridNode node) {
    for (NodeRef run(tree_.Nodes(), node->Parent); run; run = run ? run->Parent : nullptr)
        SetExpanded(run, true);
}

void GridExpansion::FullExpand(PGridNode node) {
    node = tree_.Nodes().OrRoot(node);
    if (tree_.Nodes().RootNodeCount() == 0)
        return;
    InState(tree_, tsExpanding, [&] {
        InUpdate(tree_, [&] {
            // A handler that deletes the node that the walk stands on, or the one that it started
            // from, ends the walk.
            const WalkScope walk;
            for (PGridNode run = node; run; run = NextInPreOrder(run, node)) {
                if (!tree_.Initializer().Ready(run))
                    break;
                if (run->Has(vsHasChildren))
                    SetExpanded(run, true);
                if (NodeStore::Gone(run) || NodeStore::Gone(node))
                    break;
            }
        });
    });
}

void GridExpansion::FullCollapse(PGridNode node) {
    node = tree_.Nodes().OrRoot(node);
    if (tree_.Nodes().RootNodeCount() == 0)
        return;
    InState(tree_, tsCollapsing, [&] {
        InUpdate(tree_, [&] {
            // Backwards, so that the deepest nodes close first. Deleting nodes ends the walk, as
            // above.
            const WalkScope walk;
            PGridNode run = tree_.Walk().GetLastNoInit(node);
            for (; run && run != node; run = tree_.Walk().GetPreviousNoInit(run)) {
                SetExpanded(run, false);
                if (NodeStore::Gone(run) || NodeStore::Gone(node))
                    return;
            }
            SetExpanded(UnlessRoot(node), false);
        });
    });
}

bool GridExpansion::Visible(PGridNode node) {
    const PGridNode ready = tree_.Initializer().Ready(tree_.Nodes().OrRoot(node));
    return ready && ready->Has(vsVisible);
}

void GridExpansion::SetVisible(PGridNode node, bool visible) {
    if (!UnlessRoot(node) || node->Has(vsVisible) == visible)
        return;
    tree_.Nodes().SetVisible(node, visible);
    tree_.Updates().ChildrenChanged(node->Parent);
    tree_.Updates().LayoutChanged();
}

}  // namespace quillix
