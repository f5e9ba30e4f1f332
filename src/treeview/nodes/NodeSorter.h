#pragma once

#include "treeview/nodes/GridNode.h"

namespace quillix {

// Orders sibling lists by OnCompareNodes. Equal nodes keep their order in both directions, and
// a handler that raises leaves its list as it was.
class NodeSorter {
public:
    explicit NodeSorter(TBaseTreeGrid& tree) : tree_(tree) {}

    // Sorts the children of one node; null stands for the root.
    void Sort(PGridNode parent, TColumnIndex column, TSortDirection direction, bool doInit = true);
    void SortTree(TColumnIndex column, TSortDirection direction, bool doInit = true);

    // These sort by the header's column and direction, with toAutoSort and outside an update.
    void AutoSort(PGridNode parent);
    void AutoSortTree();

private:
    void SortChildren(PGridNode parent, TColumnIndex column, TSortDirection direction, bool doInit);
    void SortListed(PGridNode parent, TColumnIndex column, TSortDirection direction);

    TBaseTreeGrid& tree_;
};

}  // namespace quillix
