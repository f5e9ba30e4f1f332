#include "treeview/nodes/NodeStore.h"

#include <algorithm>
#include <limits>
#include <new>

#include "treeview/BaseTreeGrid.h"
#include "treeview/GridError.h"

// The totals are unsigned, and a decrease is passed as its wrapped-around negative.

namespace quillix {
namespace {

constexpr int kDefaultNodeHeight = 18;
constexpr std::size_t kInternalAlignment = 4;

constexpr std::size_t RoundUp(std::size_t size, std::size_t unit) {
    return (size + unit - 1) / unit * unit;
}

void AdjustTotalCount(PGridNode node, std::uint32_t difference) {
    for (; node; node = node->Parent)
        node->TotalCount += difference;
}

// Makes the two neighbours in the list of `parent`. Null stands for an end of the list.
void Join(PGridNode parent, PGridNode previous, PGridNode next) {
    (previous ? previous->NextSibling : parent->FirstChild) = next;
    (next ? next->PrevSibling : parent->LastChild) = previous;
}

// Only the siblings that follow a node depend on it for their place.
void UnsettleFollowers(const TGridNode* node) {
    if (node->NextSibling)
        node->Parent->childrenNumbered = false;
}

// The node takes another height: the offsets of its followers change.
void MoveFollowers(PGridNode node) {
    const PGridNode parent = node->Parent;
    if (node->NextSibling && parent->childrenNumbered && node->IsPlaced())
        parent->placedUpTo = node;
}

// The node leaves its list: its followers move up by one place and its height.
void CloseGap(PGridNode node) {
    const PGridNode parent = node->Parent;
    if (parent->childrenNumbered && node->IsPlaced())
        parent->placedUpTo = node->PrevSibling   ? node->PrevSibling
                             : node->NextSibling ? parent
                                                 : nullptr;
}

}  // namespace

NodeStore::NodeStore(TBaseTreeGrid& tree) {
    root_.tree = &tree;
    root_.States = {vsInitialized, vsExpanded, vsHasChildren, vsVisible};
    root_.NodeHeight = kDefaultNodeHeight;
    root_.TotalHeight = kDefaultNodeHeight;
}

NodeStore::~NodeStore() {
    if (!departed_.empty())
        TreeBoundary::Forget(*this);
}

void NodeStore::SetNodeDataSize(int size) {
    GridAssert(root_.ChildCount == 0 && departed_.empty(),
               "The size of existing nodes cannot change.");
    dataSize_ = std::max(size, -1);
}

std::size_t NodeStore::AllocateInternalDataArea(std::size_t size) {
    GridAssert(root_.ChildCount == 0 && departed_.empty(),
               "Internal data allocation must be done before any node is created.");
    const std::size_t offset = sizeof(TGridNode) + internalSize_;
    internalSize_ += RoundUp(size, kInternalAlignment);
    return offset;
}

std::size_t NodeStore::DataOffset() const {
    return RoundUp(sizeof(TGridNode) + internalSize_, alignof(TGridNode));
}

std::size_t NodeStore::NodeSize() const {
    return DataOffset() + RoundUp(std::max(dataSize_, 0), alignof(TGridNode));
}

void* NodeStore::GetNodeData(PGridNode node) const {
    GridAssert(dataSize_ > 0, "NodeDataSize not initialized.");
    return UnlessRoot(node) ? reinterpret_cast<std::byte*>(node) + DataOffset() : nullptr;
}

bool NodeStore::CarriesData(PGridNode node) const {
    if (node->Has(vsInitialUserData))
        return true;
    const auto* data = reinterpret_cast<const std::byte*>(node) + DataOffset();
    return std::any_of(data, data + dataSize_, [](std::byte byte) { return byte != std::byte{}; });
}

PGridNode NodeStore::MakeNewNode() {
    if (dataSize_ < 0) {
        int size = 0;
        root_.tree->OnGetNodeDataSize(size);
        dataSize_ = std::max(size, 0);
    }
    const PGridNode node = new (pool_.Allocate(NodeSize())) TGridNode;
    node->NodeHeight = root_.NodeHeight;
    node->TotalHeight = root_.NodeHeight;
    return node;
}

void NodeStore::Link(PGridNode node, PGridNode destination, TGridNodeAttachMode mode) {
    PGridNode parent = destination;
    PGridNode previous = nullptr;
    switch (mode) {
    case amNoWhere: return;
    case amInsertBefore:
        parent = destination->Parent;
        previous = destination->PrevSibling;
        break;
    case amInsertAfter:
        parent = destination->Parent;
        previous = destination;
        break;
    case amAddChildFirst: break;
    case amAddChildLast: previous = destination->LastChild; break;
    }
    GridAssert(!Gone(parent) && !Gone(destination), "A node cannot join one that has gone.");
    node->Parent = parent;
    Join(parent, node, previous ? previous->NextSibling : parent->FirstChild);
    Join(parent, previous, node);

    node->storedIndex = parent->ChildCount++;
    node->storedOffset = previous ? previous->storedOffset + previous->ShownHeight() : 0;
    UnsettleFollowers(node);
    AdjustTotalCount(parent, node->TotalCount);
    AdjustShownRows(node, true);
}

void NodeStore::Unlink(PGridNode node) {
    ++departures_;
    const PGridNode parent = node->Parent;
    --parent->ChildCount;
    CloseGap(node);
    AdjustTotalCount(parent, -node->TotalCount);
    AdjustShownRows(node, false);
    Join(parent, node->PrevSibling, node->NextSibling);
    node->PrevSibling = nullptr;
    node->NextSibling = nullptr;
}

void NodeStore::Release(PGridNode node) {
    ClearReferencesTo(node);
    node->TotalCount = 0;
    if (!TreeBoundary::Holding()) {
        pool_.Release(node);
        return;
    }
    if (departed_.empty())
        TreeBoundary::Wait(*this);
    departed_.push_back(node);
}

void NodeStore::ReleaseWaiting() {
    for (const PGridNode node : departed_)
        pool_.Release(node);
    departed_ = std::vector<PGridNode>();
}

void NodeStore::Reorder(PGridNode parent, const std::vector<PGridNode>& children) {
    PGridNode previous = nullptr;
    for (const PGridNode child : children) {
        Join(parent, previous, child);
        previous = child;
    }
    Join(parent, previous, nullptr);
    parent->childrenNumbered = false;
    ++generation_;
    ++departures_;
}

// A node that has gone takes no part in the totals any more, whatever is set on it, nor does one
// that has left its parent and is being freed (OnFreeNode hands it over): it keeps its Parent,
// whose totals it no longer counts in.
bool NodeStore::Out(const TGridNode* node) {
    return Gone(node) || Detached(node);
}

void NodeStore::SetNodeHeight(PGridNode node, int height) {
    if (Out(node))
        return;
    const std::uint32_t oldHeight = node->NodeHeight;
    node->NodeHeight = std::clamp<int>(height, 0, std::numeric_limits<std::uint16_t>::max());
    AdjustTotalHeight(node, node->NodeHeight - oldHeight);
}

void NodeStore::SetExpanded(PGridNode node, bool expanded) {
    if (node->Has(vsExpanded) == expanded || Out(node))
        return;
    node->States.Include(vsExpanded);
    const std::uint32_t rows = FullyVisible(node) ? CountVisibleChildren(node) : 0;
    std::uint32_t height = 0;
    for (const TGridNode* child = node->FirstChild; child; child = child->NextSibling)
        height += child->ShownHeight();
    node->States.Set(vsExpanded, expanded);
    visibleCount_ += expanded ? rows : -rows;
    AdjustTotalHeight(node, expanded ? height : -height);
}

void NodeStore::SetVisible(PGridNode node, bool visible) {
    if (node->Has(vsVisible) == visible || Out(node))
        return;
    node->States.Include(vsVisible);
    MoveFollowers(node);
    AdjustShownRows(node, visible);
    node->States.Set(vsVisible, visible);
}

void NodeStore::SetStates(PGridNode node, TGridNodeStates states) {
    if (Out(node))
        return;
    SetExpanded(node, states.Has(vsExpanded));
    SetVisible(node, states.Has(vsVisible));
    states.Set(vsSelected, node->Has(vsSelected));
    node->States = states;
}

void NodeStore::Untrack(PGridNode* reference) {
    // Most references live on the stack, so the one that goes is usually the last.
    const auto found = std::find(references_.rbegin(), references_.rend(), reference);
    references_.erase(std::next(found).base());
}

void NodeStore::ClearReferencesTo(const TGridNode* node) {
    for (PGridNode* reference : references_) {
        if (*reference == node)
            *reference = nullptr;
    }
}

void NodeStore::AdjustTotalHeight(PGridNode node, std::uint32_t difference) {
    ++generation_;
    node->TotalHeight += difference;
    while (!node->IsRoot() && node->Has(vsVisible)) {
        MoveFollowers(node);
        node = node->Parent;
        if (!node->Has(vsExpanded))
            break;
        node->TotalHeight += difference;
    }
}

// Counts the rows of a linked node into the totals above it, or out of them.
void NodeStore::AdjustShownRows(PGridNode node, bool add) {
    ++generation_;
    if (!node->Has(vsVisible) || !node->Parent->Has(vsExpanded))
        return;
    AdjustTotalHeight(node->Parent, add ? node->TotalHeight : -node->TotalHeight);
    if (FullyVisible(node->Parent)) {
        const std::uint32_t rows = 1 + CountVisibleChildren(node);
        visibleCount_ += add ? rows : -rows;
    }
}

}  // namespace quillix
