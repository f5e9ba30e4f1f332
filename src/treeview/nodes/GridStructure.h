#pragma once

#include "treeview/nodes/GridNode.h"

namespace quillix {

class NodeRef;

// Adds, deletes and moves nodes, and tells everyone concerned. No call costs more for a longer
// sibling list, so a change to every row is linear, inside an update or not. A read-only tree
// ignores all of them. Where a parent or a target is asked for, null stands for the root.
class GridStructure {
public:
    explicit GridStructure(TBaseTreeGrid& tree) : tree_(tree) {}

    // `userData`, if given, is stored at the start of the node's data.
    PGridNode AddChild(PGridNode parent, void* userData = nullptr);
    void SetChildCount(PGridNode parent, std::uint32_t count);
    void SetRootNodeCount(std::uint32_t count);
    // A new size makes the top-level nodes anew, without their data.
    void SetNodeDataSize(int size);

    // A handler that these call may delete, add and move nodes, though not below a node that goes.
    void DeleteNode(PGridNode node);
    void DeleteChildren(PGridNode parent, bool resetHasChildren = false);
    void DeleteSelectedNodes();
    void Clear();

    // A node that goes, or lies below one, neither moves nor becomes a target.
    void MoveTo(PGridNode source, PGridNode target, TGridNodeAttachMode mode,
                bool childrenOnly = false);

    // The node or one of its ancestors is being deleted: nothing may join it or leave it.
    static bool Going(const TGridNode* node);

    // NodeStore's Link and Unlink, with the states that depend on a node's place brought along.
    void InternalConnectNode(PGridNode node, PGridNode destination, TGridNodeAttachMode mode);
    void InternalDisconnectNode(PGridNode node);

private:
    PGridNode Append(PGridNode parent);
    void ChildrenAdded(PGridNode parent);
    void AbandonEditWithin(PGridNode node, bool includingNode);
    void EmptyNode(PGridNode parent, bool resetHasChildren);
    void FreeChildren(PGridNode parent);
    void FreeMarked(PGridNode parent, const NodeRef& clearing);
    static PGridNode LastToGo(PGridNode parent);
    void FreeLeaf(PGridNode node);
    void MoveWithin(PGridNode source, PGridNode target, TGridNodeAttachMode mode,
                    bool childrenOnly);
    void MoveAcross(PGridNode source, PGridNode target, TGridNodeAttachMode mode,
                    bool childrenOnly);

    TBaseTreeGrid& tree_;
};

}  // namespace quillix
