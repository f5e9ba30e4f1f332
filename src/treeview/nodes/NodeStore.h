#pragma once

#include <cstddef>
#include <cstring>
#include <vector>

#include "treeview/nodes/GridNode.h"
#include "treeview/nodes/NodePool.h"
#include "treeview/nodes/TreeBoundary.h"

namespace quillix {

// Owns the node records and their links. After each call:
//  - TotalCount is 1 plus that of the children;
//  - TotalHeight is NodeHeight plus, for an expanded node, that of the visible children;
//  - VisibleCount is the number of fully visible nodes.
// Linking and unlinking cost the node's depth plus the rows that it shows. The store notifies
// nobody and repaints nothing; GridStructure and GridExpansion do that.
class NodeStore {
public:
    explicit NodeStore(TBaseTreeGrid& tree);
    ~NodeStore();
    Q_DISABLE_COPY_MOVE(NodeStore)

    PGridNode Root() { return &root_; }
    PGridNode OrRoot(PGridNode node) { return node ? node : &root_; }
    std::uint32_t RootNodeCount() const { return root_.ChildCount; }
    std::uint32_t VisibleCount() const { return visibleCount_; }
    // The pixels that all shown rows take up.
    std::uint32_t TreeHeight() const { return root_.TotalHeight - root_.NodeHeight; }
    // Changes whenever a row may have changed its place.
    std::uint64_t Generation() const { return generation_; }
    // Changes whenever a node leaves its place in the tree: deleted, moved or sorted.
    std::uint64_t Departures() const { return departures_; }

    int DefaultNodeHeight() const { return root_.NodeHeight; }
    // The owner's bytes in each node; -1 until the first node makes the tree ask for it.
    int NodeDataSize() const { return dataSize_; }
    void SetNodeDataSize(int size);  // while there are no nodes
    // Reserves bytes in every node for a descendant class, and returns their offset in the record.
    std::size_t AllocateInternalDataArea(std::size_t size);
    std::size_t NodeSize() const;

    // Null for null and for the root.
    void* GetNodeData(PGridNode node) const;
    // The pointer that GridStructure::AddChild stored at the start of the node's data.
    template <typename T>
    T* UserPointer(PGridNode node) const {
        T* pointer = nullptr;
        if (const void* data = GetNodeData(node))
            std::memcpy(&pointer, data, sizeof(void*));
        return pointer;
    }
    bool CarriesData(PGridNode node) const;

    // The new node must be linked before anything else is done with it.
    PGridNode MakeNewNode();
    void Link(PGridNode node, PGridNode destination, TGridNodeAttachMode mode);
    // The node keeps its Parent and its children.
    void Unlink(PGridNode node);
    // Frees an unlinked node that has no children. Inside the tree boundary the record stays
    // readable until the boundary lets it go, and counts no node, not even itself.
    void Release(PGridNode node);
    // Whether a node that a caller holds has been freed since.
    static bool Gone(const TGridNode* node) { return node->TotalCount == 0; }
    // `children` are those of `parent`, in their new order.
    void Reorder(PGridNode parent, const std::vector<PGridNode>& children);

    void SetNodeHeight(PGridNode node, int height);
    void SetExpanded(PGridNode node, bool expanded);
    void SetVisible(PGridNode node, bool visible);
    // Replaces all states but vsSelected, which belongs to the selection.
    void SetStates(PGridNode node, TGridNodeStates states);

    // For TreeBoundary: frees the records that wait.
    void ReleaseWaiting();

    // For NodeRef.
    void Track(PGridNode* reference) { references_.push_back(reference); }
    void Untrack(PGridNode* reference);
    void ClearReferencesTo(const TGridNode* node);

private:
    static bool Out(const TGridNode* node);
    void AdjustTotalHeight(PGridNode node, std::uint32_t difference);
    void AdjustShownRows(PGridNode node, bool add);
    std::size_t DataOffset() const;

    RootNode root_;
    NodePool pool_;
    std::vector<PGridNode*> references_;
    std::vector<PGridNode> departed_;  // released inside the tree boundary
    std::size_t internalSize_ = 0;
    int dataSize_ = -1;
    std::uint32_t visibleCount_ = 0;
    std::uint64_t generation_ = 0;
    std::uint64_t departures_ = 0;
};

// A pointer to a node that becomes null when the node is deleted, and is null from the start for
// one that has gone. Whatever remembers a node, or holds one while a handler runs, uses this.
class NodeRef {
public:
    explicit NodeRef(NodeStore& store, PGridNode node = nullptr)
        : store_(store), node_(Present(node)) {
        store_.Track(&node_);
    }
    ~NodeRef() { store_.Untrack(&node_); }
    NodeRef(const NodeRef&) = delete;
    NodeRef& operator=(const NodeRef& other) { return *this = other.node_; }
    NodeRef& operator=(PGridNode node) {
        node_ = Present(node);
        return *this;
    }

    operator PGridNode() const { return node_; }
    PGridNode operator->() const { return node_; }

private:
    static PGridNode Present(PGridNode node) {
        return node && (NodeStore::Gone(node) || Detached(node)) ? nullptr : node;
    }

    NodeStore& store_;
    PGridNode node_;
};

// Marks the length of a walk that hands its nodes to handlers: it keeps the walk inside the tree
// boundary. A handler may delete any node meanwhile, the one that the walk stands on included; the
// record stays readable, so the walk can see that the node is Gone and stop there instead of
// following its stale links, and no handler is told of a node after its OnFreeNode. Walks may nest.
class WalkScope {
public:
    WalkScope() = default;
    Q_DISABLE_COPY_MOVE(WalkScope)

private:
    TreeBoundary boundary_;
};

// Gives a node a state until the end of a scope, which the node need not live to see. A node that
// had the state already keeps it: the outer scope takes it away.
class MarkedNode : public NodeRef {
public:
    MarkedNode(NodeStore& store, PGridNode node, TGridNodeState state)
        : NodeRef(store, node), state_(state), had_(node->Has(state)) {
        node->States.Include(state_);
    }
    ~MarkedNode() {
        if (const PGridNode node = *this; node && !had_)
            node->States.Exclude(state_);
    }

private:
    TGridNodeState state_;
    bool had_;
};

}  // namespace quillix
