#include "treeview/nodes/NodeInitializer.h"

#include "treeview/BaseTreeGrid.h"
#include "treeview/input/CellEditing.h"
#include "treeview/nodes/ChangeNotifier.h"
#include "treeview/nodes/GridExpansion.h"
#include "treeview/nodes/GridSelection.h"
#include "treeview/nodes/GridStructure.h"
#include "treeview/nodes/NodeStore.h"

namespace quillix {
namespace {

constexpr TGridNodeStates kTransientStates{vsChecking, vsCutOrCopy, vsDeleting, vsHeightMeasured};

}  // namespace

void NodeInitializer::InitNode(PGridNode node) {
    node->States.Include(vsInitialized);
    TGridNodeInitStates states;
    tree_.OnInitNode(UnlessRoot(node->Parent), node, states);

    if (states.Has(ivsDisabled))
        node->States.Include(vsDisabled);
    if (states.Has(ivsHasChildren))
        node->States.Include(vsHasChildren);
    if (states.Has(ivsMultiline))
        node->States.Include(vsMultiline);
    if (states.Has(ivsSelected))
        tree_.Selection().AddToSelection(node);

    if (states.Has(ivsExpanded))
        tree_.Expansion().SetExpanded(node, true);
    else if (node->Has(vsExpanded))
        InitChildren(node);
}

void NodeInitializer::InitChildren(PGridNode node) {
    if (!UnlessRoot(node) || !node->Has(vsHasChildren))
        return;
    std::uint32_t count = node->ChildCount;
    tree_.OnInitChildren(node, count);
    tree_.Structure().SetChildCount(node, count);
    if (count == 0 && node->ChildCount == 0)
        node->States.Exclude(vsHasChildren);
}

void NodeInitializer::ValidateNode(PGridNode node, bool recursive) {
    node = Ready(tree_.Nodes().OrRoot(node));
    if (recursive)
        ValidateChildren(node, true);
}

void NodeInitializer::ValidateChildren(PGridNode node, bool recursive) {
    node = tree_.Nodes().OrRoot(node);
    NeedChildren(node);
    for (PGridNode run = node->FirstChild; run;) {
        Ready(run);
        if (recursive)
            NeedChildren(run);
        run = recursive ? NextInPreOrder(run, node) : run->NextSibling;
    }
}

std::uint32_t NodeInitializer::GetTotalCount() {
    tree_.Updates().Quietly([&] { ValidateChildren(nullptr, true); });
    return tree_.Nodes().Root()->TotalCount - 1;
}

void NodeInitializer::ReinitNode(PGridNode node, bool recursive) {
    if (UnlessRoot(node)) {
        node->States -= kTransientStates;
        InitNode(node);
        tree_.InvalidateNode(node);
    }
    if (recursive)
        ReinitChildren(node, true);
}

void NodeInitializer::ReinitChildren(PGridNode node, bool recursive) {
    node = tree_.Nodes().OrRoot(node);
    InitChildren(node);
    for (PGridNode child = node->FirstChild; child; child = child->NextSibling)
        ReinitNode(child, recursive);
}

void NodeInitializer::ResetNode(PGridNode node) {
    if (tree_.Has(toReadOnly))
        return;
    tree_.Editing().CancelEditNode();
    if (!UnlessRoot(node)) {
        tree_.Structure().Clear();
        return;
    }
    tree_.OnResetNode(node);
    tree_.Structure().DeleteChildren(node);
    const TGridNodeStates dropped{vsInitialized, vsExpanded, vsHasChildren, vsInitialUserData};
    tree_.Nodes().SetStates(node, node->States - kTransientStates - dropped);
    tree_.InvalidateNode(node);
}

}  // namespace quillix
