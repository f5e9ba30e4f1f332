#pragma once

#include <cstdint>
#include <vector>

#include "treeview/EnumSet.h"
#include "treeview/GridTypes.h"

namespace quillix {

// The bit numbers are part of the stream format.
enum class TGridNodeState {
    vsInitialized,
    vsChecking,
    vsCutOrCopy,
    vsDisabled,
    vsDeleting,
    vsExpanded,
    vsHasChildren,  // it has some, or has announced some that are made on demand
    vsVisible,
    vsSelected,
    vsInitialUserData,
    vsAllChildrenHidden,
    vsClearing,
    vsMultiline,
    vsHeightMeasured,
    vsToggling,
};
using enum TGridNodeState;
using TGridNodeStates = EnumSet<TGridNodeState, std::uint16_t>;

enum class TCheckState : std::uint8_t {
    csUncheckedNormal,
    csUncheckedPressed,
    csCheckedNormal,
    csCheckedPressed,
    csMixedNormal,
    csMixedPressed,
};
using enum TCheckState;

constexpr TCheckState Pressed(TCheckState state) {
    return static_cast<TCheckState>(static_cast<unsigned>(state) | 1U);
}
constexpr TCheckState Unpressed(TCheckState state) {
    return static_cast<TCheckState>(static_cast<unsigned>(state) & ~1U);
}

enum class TCheckType : std::uint8_t {
    ctNone,
    ctTriStateCheckBox,
    ctCheckBox,
    ctRadioButton,
    ctButton,
};
using enum TCheckType;

// One row. The internal data areas and the owner's data follow it in the same allocation.
// The owner may write Align, CheckState and CheckType; the rest belongs to the tree.
struct TGridNode {
    static constexpr std::uint8_t kCentered = 50;

    PGridNode Parent = nullptr;  // the hidden root for a top-level node, null for the root
    PGridNode PrevSibling = nullptr;
    PGridNode NextSibling = nullptr;
    PGridNode FirstChild = nullptr;
    PGridNode LastChild = nullptr;
    std::uint32_t ChildCount = 0;
    std::uint32_t TotalCount = 1;   // itself and everything below it
    std::uint32_t TotalHeight = 0;  // its row and the rows shown below it
    std::uint16_t NodeHeight = 0;
    TGridNodeStates States{vsVisible};
    std::uint8_t Align = kCentered;
    TCheckState CheckState = csUncheckedNormal;
    TCheckType CheckType = ctNone;

    // A change in the middle of a list only marks the parent; the children are numbered again when
    // one of them is asked for its place. That keeps a run of changes linear.
    bool childrenNumbered = true;
    std::uint32_t storedIndex = 0;
    // A new height or a child that leaves touches only the children after it: they are numbered
    // and placed again as far as they are asked for, from this child on. Null when none is out of
    // place; the node itself when all of its children are.
    PGridNode placedUpTo = nullptr;
    std::uint32_t storedOffset = 0;
    std::uint32_t selectionSlot = 0;

    bool Has(TGridNodeState state) const { return States.Has(state); }
    bool IsRoot() const { return Parent == nullptr; }
    bool IsTopLevel() const { return Parent && Parent->IsRoot(); }
    // The pixels that it takes up in an expanded parent.
    std::uint32_t ShownHeight() const { return Has(vsVisible) ? TotalHeight : 0; }

    // Whether its stored number and offset are true. A stale number is never below the true one,
    // so a number up to that of the last sibling known to be in place is a true one.
    bool IsPlaced() const;
    // Its position among its siblings, from 0.
    std::uint32_t Index() const;
    // The pixels between the bottom of its parent's row and its own top.
    std::uint32_t Offset() const;
};

// The hidden parent of the top-level nodes.
struct RootNode : TGridNode {
    TBaseTreeGrid* tree = nullptr;
};

// The tree whose root the node descends from.
TBaseTreeGrid* TreeFromNode(const TGridNode* node);

// 0 for a top-level node, for the root and for null.
int GetNodeLevel(const TGridNode* node);
// How many levels `second` lies below `first`.
int CountLevelDifference(const TGridNode* first, const TGridNode* second);
bool HasAsParent(const TGridNode* node, const TGridNode* potentialParent);
// Negative, zero or positive, by the order of the rows.
int CompareNodePositions(const TGridNode* first, const TGridNode* second);

// The node has left its parent and keeps it only as a name, as one does while OnFreeNode runs for
// it. Nothing takes such a node back: not the totals, the layout, a NodeRef or the selection.
inline bool Detached(const TGridNode* node) {
    return !node->PrevSibling && node->Parent && node->Parent->FirstChild != node;
}
// The node is in its tree and visible, and every ancestor is visible and expanded.
bool FullyVisible(const TGridNode* node);
// The node itself if it is fully visible, else the nearest such ancestor, else the root.
PGridNode GetVisibleParent(PGridNode node);
// The rows that the node shows below itself.
std::uint32_t CountVisibleChildren(const TGridNode* node);
void DetermineHiddenChildrenFlag(PGridNode node);

std::vector<PGridNode> ChildrenOf(const TGridNode* node);

// The node that follows the whole subtree in pre-order, staying below `within` if that is given.
PGridNode NextAfterSubtree(const TGridNode* node, const TGridNode* within = nullptr);
// The next node in pre-order, likewise.
inline PGridNode NextInPreOrder(const TGridNode* node, const TGridNode* within = nullptr) {
    return node->FirstChild ? node->FirstChild : NextAfterSubtree(node, within);
}

// Whether a node that a handler was given is still in its tree. Once the node is deleted, its
// record answers until the tree boundary lets it go.
inline bool Survived(const TGridNode* node) {
    return !node || node->TotalCount != 0;
}

// Null in place of the hidden root, which handlers never see.
inline PGridNode UnlessRoot(PGridNode node) {
    return node && node->IsRoot() ? nullptr : node;
}

}  // namespace quillix
