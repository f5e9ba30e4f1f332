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
    if (NodeStore::Gone(node))
        return;
    const WalkScope walk;
    node->States.Include(vsInitialized);
    TGridNodeInitStates states;
    tree_.OnInitNode.Tell(walk, UnlessRoot(node->Parent), node, states);
    if (NodeStore::Gone(node))
        return;

    if (states.Has(ivsDisabled))
        node->States.Include(vsDisabled);
    if (states.Has(ivsHasChildren))
        node->States.Include(vsHasChildren);
    if (states.Has(ivsMultiline))
        node->States.Include(vsMultiline);
    if (states.Has(ivsSelected))
        tree_.Selection().AddToSelection(node);
    if (NodeStore::Gone(node))
        return;

    if (states.Has(ivsExpanded))
        tree_.Expansion().SetExpanded(node, true);
    else if (node->Has(vsExpanded))
        InitChildren(node);
}

PGridNode NodeInitializer::Initialized(PGridNode node) {
    const WalkScope walk;
    InitNode(node);
    return NodeStore::Gone(node) ? nullptr : node;
}

void NodeInitializer::InitChildren(PGridNode node) {
    if (!UnlessRoot(node) || !node->Has(vsHasChildren) || NodeStore::Gone(node))
        return;
    const WalkScope walk;
    std::uint32_t count = node->ChildCount;
    if (!tree_.OnInitChildren(walk, node, count))
        return;
    tree_.Structure().SetChildCount(node, count);
    if (NodeStore::Gone(node))
        return;
    if (count == 0 && node->ChildCount == 0)
        node->States.Exclude(vsHasChildren);
}

void NodeInitializer::ValidateNode(PGridNode node, bool recursive) {
    node = Ready(tree_.Nodes().OrRoot(node));
    if (node && recursive)
        ValidateChildren(node, true);
}

// A node that a handler deletes ends the walk: its links no longer lead anywhere.
void NodeInitializer::ValidateChildren(PGridNode node, bool recursive) {
    const WalkScope walk;
    node = tree_.Nodes().OrRoot(node);
    NeedChildren(node);
    for (PGridNode run = node->FirstChild; run && !NodeStore::Gone(node);) {
        Ready(run);
        if (recursive)
            NeedChildren(run);
        if (NodeStore::Gone(run))
            break;
        run = recursive ? NextInPreOrder(run, node) : run->NextSibling;
    }
}

std::uint32_t NodeInitializer::GetTotalCount() {
    tree_.Updates().Quietly([&] { ValidateChildren(nullptr, true); });
    return tree_.Nodes().Root()->TotalCount - 1;
}

void NodeInitializer::ReinitNode(PGridNode node, bool recursive) {
    const WalkScope walk;
    if (UnlessRoot(node)) {
        node->States -= kTransientStates;
        InitNode(node);
        if (NodeStore::Gone(node))
            return;
        tree_.InvalidateNode(node);
    }
    if (recursive)
        ReinitChildren(node, true);
}

void NodeInitializer::ReinitChildren(PGridNode node, bool recursive) {
    const WalkScope walk;
    node = tree_.Nodes().OrRoot(node);
    InitChildren(node);
    for (PGridNode child = node->FirstChild; child && !NodeStore::Gone(node);) {
        ReinitNode(child, recursive);
        child = NodeStore::Gone(child) ? nullptr : child->NextSibling;
    }
}

void NodeInitializer::ResetNode(PGridNode node) {
    if (tree_.Has(toReadOnly))
        return;
    tree_.Editing().CancelEditNode();
    if (!UnlessRoot(node)) {
        tree_.Structure().Clear();
        return;
    }
    if (!tree_.OnResetNode(WalkScope(), node))
        return;
    tree_.Structure().DeleteChildren(node);
    const TGridNodeStates dropped{vsInitialized, vsExpanded, vsHasChildren, vsInitialUserData};
    tree_.Nodes().SetStates(node, node->States - kTransientStates - dropped);
    tree_.InvalidateNode(node);
}

}  // namespace quillix
