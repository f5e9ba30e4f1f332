#pragma once

#include <span>
#include <vector>

#include "treeview/nodes/NodeStore.h"

namespace quillix {

// The state that a click or the space key leads to.
TCheckState DetermineNextCheckState(TCheckType type, TCheckState state);

// Check boxes and radio buttons. With toAutoTristateTracking a tri-state box pushes its state
// down to its children and sums theirs up; a change that a parent refuses does not happen.
class GridChecks {
public:
    explicit GridChecks(TBaseTreeGrid& tree);

    // Asks OnChecking, makes the change and fires OnChecked. Disabled nodes keep their state.
    void SetCheckState(PGridNode node, TCheckState state);
    // The same without the question.
    void DoCheckClick(PGridNode node, TCheckState state);

    // A box looks pressed while a button or a key is held on it, and changes at the release.
    // `pending` is tsMouseCheckPending or tsKeyCheckPending.
    void Press(PGridNode node, TTreeGridState pending);
    // The change is made if the release is over the pressed node.
    void Release(PGridNode over);

private:
    bool DoChecking(PGridNode node, TCheckState& state) const;
    bool ChangeCheckState(PGridNode node, TCheckState state);
    TCheckState PushDown(PGridNode node, TCheckState state);
    bool IsTrackedByParent(PGridNode node) const;
    bool AskAncestors(PGridNode node, TCheckState state, std::vector<TCheckState>& states) const;
    void UpdateAncestors(PGridNode node, std::span<const TCheckState> states);

    TBaseTreeGrid& tree_;
    NodeRef pressed_;
    TCheckState pendingState_ = csUncheckedNormal;
};

}  // namespace quillix
