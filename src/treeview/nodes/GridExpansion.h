#pragma once

#include "treeview/nodes/GridNode.h"

namespace quillix {

// Decides which nodes have a row: opens and closes them, shows and hides them.
class GridExpansion {
public:
    explicit GridExpansion(TBaseTreeGrid& tree) : tree_(tree) {}

    void ToggleNode(PGridNode node);
    void SetExpanded(PGridNode node, bool expanded);
    void ExpandAncestors(PGridNode node);
    // Null stands for the whole tree.
    void FullExpand(PGridNode node = nullptr);
    void FullCollapse(PGridNode node = nullptr);

    bool Visible(PGridNode node);
    void SetVisible(PGridNode node, bool visible);

private:
    void Expand(PGridNode node);
    void Collapse(PGridNode node);
    void ScrollToChildren(PGridNode node);

    TBaseTreeGrid& tree_;
};

}  // namespace quillix
