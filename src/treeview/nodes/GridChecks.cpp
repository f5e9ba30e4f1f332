#include "treeview/nodes/GridChecks.h"

#include "treeview/BaseTreeGrid.h"
#include "treeview/nodes/NodeInitializer.h"
#include "treeview/view/Repainter.h"

namespace quillix {
namespace {

constexpr TTreeGridStates kPendingStates{tsKeyCheckPending, tsMouseCheckPending};

bool IsCheckBox(const TGridNode* node) {
    return node->CheckType == ctCheckBox || node->CheckType == ctTriStateCheckBox;
}

// What the check boxes below `parent` add up to, if `changed` among them had `state`.
TCheckState SumOfChildren(const TGridNode* parent, const TGridNode* changed = nullptr,
                          TCheckState state = csUncheckedNormal) {
    EnumSet<TCheckState> found;
    for (const TGridNode* child = parent->FirstChild; child; child = child->NextSibling) {
        if (IsCheckBox(child))
            found.Include(Unpressed(child == changed ? state : child->CheckState));
    }
    if (!found.HasAny({csCheckedNormal, csMixedNormal}))
        return csUncheckedNormal;
    return found.HasAny({csUncheckedNormal, csMixedNormal}) ? csMixedNormal : csCheckedNormal;
}

void UncheckRadioButtons(const TGridNode* parent) {
    for (PGridNode child = parent->FirstChild; child; child = child->NextSibling) {
        if (child->CheckType == ctRadioButton)
            child->CheckState = csUncheckedNormal;
    }
}

}  // namespace

TCheckState DetermineNextCheckState(TCheckType type, TCheckState state) {
    switch (type) {
    case ctTriStateCheckBox:
    case ctCheckBox: return state == csCheckedNormal ? csUncheckedNormal : csCheckedNormal;
    case ctRadioButton: return csCheckedNormal;
    case ctButton: return csUncheckedNormal;
    case ctNone: break;
    }
    return csMixedNormal;
}

GridChecks::GridChecks(TBaseTreeGrid& tree) : tree_(tree), pressed_(tree.Nodes()) {}

void GridChecks::SetCheckState(PGridNode node, TCheckState state) {
    if (node->CheckState == state || node->Has(vsDisabled) || NodeStore::Gone(node))
        return;
    const NodeRef asked(tree_.Nodes(), node);
    if (DoChecking(node, state) && asked)
        DoCheckClick(node, state);
}

void GridChecks::DoCheckClick(PGridNode node, TCheckState state) {
    const NodeRef clicked(tree_.Nodes(), node);
    if (ChangeCheckState(node, state) && clicked)
        tree_.OnChecked.Tell(WalkScope(), node);
}

void GridChecks::Press(PGridNode node, TTreeGridState pending) {
    if (tree_.TreeStates().HasAny(kPendingStates) || node->Has(vsDisabled))
        return;
    pressed_ = node;
    pendingState_ = DetermineNextCheckState(node->CheckType, node->CheckState);
    if (!DoChecking(node, pendingState_) || !pressed_) {
        pressed_ = nullptr;
        return;
    }
    node->CheckState = Pressed(node->CheckState);
    tree_.Repaints().InvalidateRow(node);
    tree_.DoStateChange({pending});
}

void GridChecks::Release(PGridNode over) {
    tree_.DoStateChange({}, kPendingStates);
    const PGridNode node = pressed_;
    if (!node)
        return;
    pressed_ = nullptr;
    node->CheckState = Unpressed(node->CheckState);
    tree_.Repaints().InvalidateRow(node);
    if (node == over)
        DoCheckClick(node, pendingState_);
}

bool GridChecks::DoChecking(PGridNode node, TCheckState& state) const {
    return !tree_.Has(toReadOnly) && Allows(tree_.OnChecking, WalkScope(), node, state);
}

// The ancestors are asked before anything changes, so a refusal has nothing to undo.
bool GridChecks::ChangeCheckState(PGridNode node, TCheckState state) {
    if (node->Has(vsChecking))
        return false;
    const MarkedNode checking(tree_.Nodes(), node, vsChecking);
    return InState(tree_, tsCheckPropagation, [&] {
        if (!tree_.Initializer().Ready(node))
            return false;

        std::vector<TCheckState> ancestorStates;
        if (!AskAncestors(node, state, ancestorStates) || !checking)
            return false;
        if (node->CheckType == ctRadioButton && state == csCheckedNormal) {
            UncheckRadioButtons(node->Parent);
            tree_.Repaints().Invalidate();
        }
        const TCheckState reached = PushDown(node, state);
        if (!checking)
            return false;
        node->CheckState = reached;
        tree_.InvalidateNode(node);

        if (reached != state) {
            ancestorStates.clear();
            AskAncestors(node, reached, ancestorStates);
        }
        if (checking)
            UpdateAncestors(node, ancestorStates);
        return true;
    });
}

// Returns the state that the node is left with, as some children may not follow.
TCheckState GridChecks::PushDown(PGridNode node, TCheckState state) {
    if (node->CheckType != ctTriStateCheckBox || !tree_.Has(toAutoTristateTracking) ||
        (state != csCheckedNormal && state != csUncheckedNormal))
        return state;
    const NodeRef parent(tree_.Nodes(), node);
    NodeRef child(tree_.Nodes(), node->FirstChild);
    // A handler may delete the child that is being asked, and the siblings after it.
    NodeRef next(tree_.Nodes());
    while (child) {
        next = child->NextSibling;
        const PGridNode ready = tree_.Initializer().Ready(child);
        if (ready && IsCheckBox(ready))
            SetCheckState(ready, state);
        child = !parent ? nullptr : child ? child->NextSibling : PGridNode{next};
    }
    const TCheckState sum = parent ? SumOfChildren(parent) : csUncheckedNormal;
    return sum == csUncheckedNormal ? state : sum;
}

bool GridChecks::IsTrackedByParent(PGridNode node) const {
    const NodeRef asked(tree_.Nodes(), node);
    const PGridNode parent = tree_.Initializer().Ready(node->Parent);
    return asked && parent && tree_.Has(toAutoTristateTracking) && IsCheckBox(node) &&
           !parent->IsRoot() && parent->CheckType == ctTriStateCheckBox &&
           !parent->States.HasAny({vsChecking, vsDisabled});
}

// Collects the states that the ancestors agree to, from the parent upwards.
bool GridChecks::AskAncestors(PGridNode node, TCheckState state,
                              std::vector<TCheckState>& states) const {
    NodeRef run(tree_.Nodes(), node);
    while (run && IsTrackedByParent(run)) {
        state = SumOfChildren(run->Parent, run, state);
        run = run->Parent;
        if (!DoChecking(run, state))
            return false;
        states.push_back(state);
    }
    return true;
}

void GridChecks::UpdateAncestors(PGridNode node, std::span<const TCheckState> states) {
    if (states.empty() || node->Parent->IsRoot())
        return;
    const MarkedNode parent(tree_.Nodes(), node->Parent, vsChecking);
    const TCheckState state = PushDown(parent, states.front());
    if (!parent)
        return;
    parent->CheckState = state;
    tree_.InvalidateNode(parent);
    UpdateAncestors(parent, states.subspan(1));
    if (parent)
        tree_.OnChecked.Tell(WalkScope(), parent);
}

}  // namespace quillix
