#pragma once

#include "treeview/nodes/GridNode.h"

namespace quillix {

// Nodes are made empty. This asks the owner for their states and children when they are first
// needed. Null stands for the root.
class NodeInitializer {
public:
    explicit NodeInitializer(TBaseTreeGrid& tree) : tree_(tree) {}

    void InitNode(PGridNode node);
    void InitChildren(PGridNode node);

    // Initialises the node unless it is null or initialised already, and returns it; null if a
    // handler deleted it meanwhile, or before.
    PGridNode Ready(PGridNode node) {
        if (node && !node->Has(vsInitialized))
            return Initialized(node);
        return node && node->TotalCount == 0 ? nullptr : node;
    }
    // Makes the children that the node has announced, unless they exist.
    void NeedChildren(PGridNode node) {
        if (node && node->Has(vsHasChildren) && node->ChildCount == 0)
            InitChildren(node);
    }

    void ValidateNode(PGridNode node, bool recursive);
    void ValidateChildren(PGridNode node, bool recursive);
    // The number of nodes, once all announced ones have been made.
    std::uint32_t GetTotalCount();

    void ReinitNode(PGridNode node, bool recursive);
    void ReinitChildren(PGridNode node, bool recursive);
    // Takes the node back to how it was made, without children.
    void ResetNode(PGridNode node);

private:
    PGridNode Initialized(PGridNode node);

    TBaseTreeGrid& tree_;
};

}  // namespace quillix
