#include "treeview/nodes/GridNode.h"

#include "treeview/GridError.h"

namespace quillix {
namespace {

void NumberChildren(PGridNode parent) {
    if (!parent || parent->childrenNumbered)
        return;
    std::uint32_t index = 0;
    std::uint32_t offset = 0;
    for (PGridNode child = parent->FirstChild; child; child = child->NextSibling) {
        child->storedIndex = index++;
        child->storedOffset = offset;
        offset += child->ShownHeight();
    }
    parent->childrenNumbered = true;
    parent->placedUpTo = nullptr;
}

// Finds the numbers and offsets of the siblings from the last one known up to `node`.
// A node that has gone keeps the place that it had last.
void PlaceChildrenUpTo(const TGridNode* node) {
    if (node->TotalCount == 0)
        return;
    const PGridNode parent = node->Parent;
    NumberChildren(parent);
    if (node->IsPlaced())
        return;
    const TGridNode* known = parent->placedUpTo;
    PGridNode child = parent->FirstChild;
    std::uint32_t index = 0;
    std::uint32_t offset = 0;
    if (known != parent) {
        child = known->NextSibling;
        index = known->storedIndex + 1;
        offset = known->storedOffset + known->ShownHeight();
    }
    for (; child != node; child = child->NextSibling) {
        child->storedIndex = index++;
        child->storedOffset = offset;
        offset += child->ShownHeight();
    }
    child->storedIndex = index;
    child->storedOffset = offset;
    parent->placedUpTo = child->NextSibling ? child : nullptr;
}

int Depth(const TGridNode* node) {
    int depth = 0;
    for (; !node->IsRoot(); node = node->Parent)
        ++depth;
    return depth;
}

// Looks from both ends, so that hiding or deleting the children in either order stays linear.
bool HasVisibleChild(const TGridNode* parent) {
    const TGridNode* back = parent->LastChild;
    for (const TGridNode* front = parent->FirstChild; front; front = front->NextSibling) {
        if (front->Has(vsVisible) || back->Has(vsVisible))
            return true;
        back = back->PrevSibling;
    }
    return false;
}

}  // namespace

bool TGridNode::IsPlaced() const {
    const TGridNode* known = Parent->placedUpTo;
    return !known || (known != Parent && storedIndex <= known->storedIndex);
}

std::uint32_t TGridNode::Index() const {
    if (Parent)
        PlaceChildrenUpTo(this);
    return storedIndex;
}

std::uint32_t TGridNode::Offset() const {
    if (Parent)
        PlaceChildrenUpTo(this);
    return storedOffset;
}

TBaseTreeGrid* TreeFromNode(const TGridNode* node) {
    GridAssert(node, "Node must not be nil.");
    while (!node->IsRoot())
        node = node->Parent;
    return static_cast<const RootNode*>(node)->tree;
}

int GetNodeLevel(const TGridNode* node) {
    return node && !node->IsRoot() ? Depth(node) - 1 : 0;
}

int CountLevelDifference(const TGridNode* first, const TGridNode* second) {
    GridAssert(first && second, "Both nodes must be Assigned.");
    return Depth(second) - Depth(first);
}

bool HasAsParent(const TGridNode* node, const TGridNode* potentialParent) {
    for (node = node ? node->Parent : nullptr; node; node = node->Parent) {
        if (node == potentialParent)
            return true;
    }
    return false;
}

int CompareNodePositions(const TGridNode* first, const TGridNode* second) {
    GridAssert(first && second, "Nodes must never be nil.");
    const int difference = CountLevelDifference(first, second);
    for (int step = difference; step > 0; --step)
        second = second->Parent;
    for (int step = difference; step < 0; ++step)
        first = first->Parent;
    if (first == second)
        return (difference < 0) - (difference > 0);
    while (first->Parent != second->Parent) {
        first = first->Parent;
        second = second->Parent;
    }
    return static_cast<int>(first->Index() - second->Index());
}

bool FullyVisible(const TGridNode* node) {
    GridAssert(node, "Invalid parameter.");
    if (node->TotalCount == 0 || Detached(node))
        return false;
    for (; !node->IsRoot(); node = node->Parent) {
        if (!node->Has(vsVisible) || !node->Parent->Has(vsExpanded))
            return false;
    }
    return true;
}

PGridNode GetVisibleParent(PGridNode node) {
    GridAssert(node, "Node must not be nil.");
    PGridNode shown = node;
    for (; !node->IsRoot(); node = node->Parent) {
        if (!node->Has(vsVisible) || !node->Parent->Has(vsExpanded))
            shown = node->Parent;
    }
    return shown;
}

std::uint32_t CountVisibleChildren(const TGridNode* node) {
    std::uint32_t count = 0;
    const TGridNode* run = node->Has(vsExpanded) ? node->FirstChild : nullptr;
    while (run) {
        count += run->Has(vsVisible);
        run = run->States.HasAll({vsVisible, vsExpanded}) ? NextInPreOrder(run, node)
                                                          : NextAfterSubtree(run, node);
    }
    return count;
}

void DetermineHiddenChildrenFlag(PGridNode node) {
    const bool mayCome = node->ChildCount == 0 && node->Has(vsHasChildren);
    node->States.Set(vsAllChildrenHidden, !mayCome && !HasVisibleChild(node));
}

std::vector<PGridNode> ChildrenOf(const TGridNode* node) {
    std::vector<PGridNode> children;
    children.reserve(node->ChildCount);
    for (PGridNode child = node->FirstChild; child; child = child->NextSibling)
        children.push_back(child);
    return children;
}

PGridNode NextAfterSubtree(const TGridNode* node, const TGridNode* within) {
    for (; node && node != within; node = node->Parent) {
        if (node->NextSibling)
            return node->NextSibling;
    }
    return nullptr;
}

}  // namespace quillix
