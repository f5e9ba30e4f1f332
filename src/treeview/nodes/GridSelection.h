#pragma once

#include <span>
#include <vector>

#include "treeview/nodes/NodeStore.h"

namespace quillix {

// The selected nodes, in no order. Each knows its slot in the list, so adding and removing one
// take constant time, and clearing costs what was selected. NodeWalker gives them in tree order.
class GridSelection {
public:
    explicit GridSelection(TBaseTreeGrid& tree);

    int SelectionCount() const { return static_cast<int>(nodes_.size()); }
    static bool Selected(const TGridNode* node) { return node && node->Has(vsSelected); }
    // Without toMultiSelect, selecting a node deselects the others.
    void SetSelected(PGridNode node, bool selected);
    void SelectAll(bool visibleOnly);
    // Makes the node the whole selection and the range anchor.
    void SelectOnly(PGridNode node);
    void ClearSelection();

    // These pass over disabled nodes and those that a constraint refuses, unless forced, and say
    // whether any node was added.
    bool AddToSelection(PGridNode node);
    bool AddToSelection(std::span<const PGridNode> nodes, bool forceInsert = false);
    void RemoveFromSelection(PGridNode node);
    void RemoveFromSelection(std::span<const PGridNode> nodes);

    // The shown rows between two nodes, in either order. A null start is the first row.
    void SelectNodes(PGridNode start, PGridNode end, bool addOnly);
    void UnselectNodes(PGridNode start, PGridNode end);
    // Moves the loose end of the range around the anchor from `start` to `end`.
    void ToggleSelection(PGridNode start, PGridNode end);

    // The node from which Shift extends the selection.
    PGridNode RangeAnchor() const { return anchor_; }
    void SetRangeAnchor(PGridNode node) { anchor_ = node; }

    // A node that is being deleted leaves the selection, and the owner hears of it at once.
    // Inside an update the node keeps its place in the count, though no walk finds it any more,
    // until Pack at the end of the update; while children are deleted, the owner hears nothing of
    // it.
    void Release(PGridNode node);
    void Pack();
    // Drops a node that is being deleted, without telling anyone.
    void Forget(PGridNode node);

private:
    static constexpr int kNoLevel = -1;

    bool Admits(PGridNode node);
    void Insert(PGridNode node);
    void Erase(PGridNode node);
    void Empty();
    std::vector<PGridNode> RowsBetween(PGridNode start, PGridNode end) const;
    void Changed(PGridNode node);

    TBaseTreeGrid& tree_;
    std::vector<PGridNode> nodes_;  // null where a node was released during an update
    NodeRef anchor_;
    int level_ = kNoLevel;
};

}  // namespace quillix
