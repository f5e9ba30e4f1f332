#include "treeview/nodes/GridSelection.h"

#include <algorithm>
#include <utility>

#include "treeview/BaseTreeGrid.h"
#include "treeview/GridError.h"
#include "treeview/nodes/ChangeNotifier.h"
#include "treeview/nodes/GridFocus.h"
#include "treeview/nodes/NodeWalker.h"
#include "treeview/view/Repainter.h"

namespace quillix {
namespace {

constexpr std::size_t kLargeSelection = 4096;

}  // namespace

GridSelection::GridSelection(TBaseTreeGrid& tree) : tree_(tree), anchor_(tree.Nodes()) {}

void GridSelection::SetSelected(PGridNode node, bool selected) {
    if (!UnlessRoot(node) || node->Has(vsSelected) == selected)
        return;
    if (!selected) {
        RemoveFromSelection(node);
        return;
    }
    if (!tree_.Has(toMultiSelect))
        ClearSelection();
    if (nodes_.empty() || !anchor_)
        anchor_ = node;
    tree_.Focus().EnsureVisibleColumn();
    AddToSelection(node);
}

void GridSelection::SelectAll(bool visibleOnly) {
    if (!tree_.Has(toMultiSelect))
        return;
    const NodeWalker& walk = tree_.Walk();
    // The walk initialises nodes, and OnInitNode may delete some: the walk ends at such a node, and
    // none of them is selected.
    const WalkScope scope;
    std::vector<PGridNode> nodes;
    for (PGridNode node = visibleOnly ? walk.GetFirstVisible() : walk.GetFirst();
         node && !NodeStore::Gone(node);
         node = visibleOnly ? walk.GetNextVisible(node) : walk.GetNext(node))
        nodes.push_back(node);
    std::erase_if(nodes, NodeStore::Gone);
    AddToSelection(nodes);
}

void GridSelection::SelectOnly(PGridNode node) {
    const bool unchanged = nodes_.size() == 1 && nodes_.front() == node;
    if (!unchanged) {
        const bool cleared = !nodes_.empty();
        Empty();
        if (!AddToSelection(node) && cleared)
            tree_.Updates().Change(nullptr);
    }
    if (!nodes_.empty())
        anchor_ = nodes_.front();
}

void GridSelection::ClearSelection() {
    if (nodes_.empty())
        return;
    Empty();
    tree_.Updates().Change(nullptr);
}

bool GridSelection::AddToSelection(PGridNode node) {
    GridAssert(node, "Node must not be nil!");
    return AddToSelection(std::span(&node, 1));
}

bool GridSelection::AddToSelection(std::span<const PGridNode> nodes, bool forceInsert) {
    const std::size_t before = nodes_.size();
    for (const PGridNode node : nodes) {
        if (!node->States.HasAny({vsSelected, vsDeleting}) && (forceInsert || Admits(node)))
            Insert(node);
    }
    if (nodes_.size() == before)
        return false;
    Changed(nodes.size() == 1 ? nodes.front() : nullptr);
    return true;
}

void GridSelection::RemoveFromSelection(PGridNode node) {
    GridAssert(node, "Node must not be nil!");
    RemoveFromSelection(std::span(&node, 1));
}

void GridSelection::RemoveFromSelection(std::span<const PGridNode> nodes) {
    const std::size_t before = nodes_.size();
    for (const PGridNode node : nodes) {
        if (node->Has(vsSelected))
            Erase(node);
    }
    if (nodes_.size() != before)
        Changed(nodes.size() == 1 ? nodes.front() : nullptr);
}

void GridSelection::SelectNodes(PGridNode start, PGridNode end, bool addOnly) {
    const std::vector<PGridNode> rows = RowsBetween(start, end);
    const bool cleared = !addOnly && !nodes_.empty();
    if (cleared) {
        const PGridNode anchor = anchor_;
        const int level = level_;
        Empty();
        anchor_ = anchor;
        level_ = level;
    }
    if (!AddToSelection(rows) && cleared)
        tree_.Updates().Change(nullptr);
}

void GridSelection::UnselectNodes(PGridNode start, PGridNode end) {
    const NodeRef anchor(tree_.Nodes(), anchor_);
    RemoveFromSelection(RowsBetween(start, end));
    anchor_ = anchor;
}

void GridSelection::ToggleSelection(PGridNode start, PGridNode end) {
    const std::vector<PGridNode> rows = RowsBetween(start, end);
    if (rows.size() < 2)
        return;
    const PGridNode anchor = anchor_ ? anchor_ : start ? start : rows.front();
    // The end that is nearer to the anchor belongs to the range before and after.
    std::span<const PGridNode> toggled = rows;
    if (CompareNodePositions(anchor, rows.front()) <= 0)
        toggled = toggled.subspan(1);
    else if (CompareNodePositions(anchor, rows.back()) >= 0)
        toggled = toggled.first(toggled.size() - 1);

    anchor_ = anchor;
    if (!anchor->Has(vsSelected) && Admits(anchor))
        Insert(anchor);
    for (const PGridNode node : toggled) {
        if (node->Has(vsSelected) && node != anchor)
            Erase(node);
        else if (!node->Has(vsSelected) && Admits(node))
            Insert(node);
    }
    Changed(nullptr);
}

void GridSelection::Release(PGridNode node) {
    if (!node->Has(vsSelected))
        return;
    ChangeNotifier& updates = tree_.Updates();
    if (updates.UpdateCount() == 0) {
        InState(tree_, tsSynchMode, [&] {
            Erase(node);
            updates.ChangeNow(node);
        });
        return;
    }
    nodes_[node->selectionSlot] = nullptr;
    node->States.Exclude(vsSelected);
    // A node that goes with its parent, or while children go, leaves without a word of its own.
    if (!updates.Emptying())
        updates.Change(nullptr);
}

void GridSelection::Pack() {
    if (std::find(nodes_.begin(), nodes_.end(), nullptr) == nodes_.end())
        return;
    std::erase(nodes_, nullptr);
    for (std::size_t slot = 0; slot < nodes_.size(); ++slot)
        nodes_[slot]->selectionSlot = slot;
    if (nodes_.empty())
        Empty();
}

void GridSelection::Forget(PGridNode node) {
    if (node == anchor_)
        anchor_ = tree_.Focus().FocusedNode();
    if (node->Has(vsSelected))
        Erase(node);
}

// The first node to be admitted sets the terms of the constraints for the rest.
bool GridSelection::Admits(PGridNode node) {
    if (node->Has(vsDisabled) || node->IsRoot() || NodeStore::Gone(node) || Detached(node))
        return false;
    if (tree_.Has(toLevelSelectConstraint)) {
        if (level_ == kNoLevel)
            level_ = GetNodeLevel(node);
        if (level_ != GetNodeLevel(node))
            return false;
    }
    if (tree_.Has(toSiblingSelectConstraint)) {
        if (!anchor_)
            anchor_ = node;
        return node->Parent == anchor_->Parent;
    }
    return true;
}

void GridSelection::Insert(PGridNode node) {
    // A large selection gets room for every node at once: pages that stay unused cost nothing,
    // while each doubling would copy the list into fresh ones.
    if (nodes_.size() == nodes_.capacity() && nodes_.size() >= kLargeSelection)
        nodes_.reserve(std::max<std::size_t>(tree_.Nodes().Root()->TotalCount, 2 * nodes_.size()));
    node->selectionSlot = nodes_.size();
    nodes_.push_back(node);
    node->States.Include(vsSelected);
}

void GridSelection::Erase(PGridNode node) {
    const PGridNode last = nodes_.back();
    if (last)
        last->selectionSlot = node->selectionSlot;
    nodes_[node->selectionSlot] = last;
    nodes_.pop_back();
    node->States.Exclude(vsSelected);
    if (nodes_.empty())
        Empty();
}

void GridSelection::Empty() {
    for (const PGridNode node : nodes_) {
        if (node)
            node->States.Exclude(vsSelected);
    }
    if (nodes_.size() == 1 && nodes_.front())
        tree_.InvalidateNode(nodes_.front());
    else if (!nodes_.empty())
        tree_.Repaints().Invalidate();
    nodes_ = std::vector<PGridNode>();
    anchor_ = nullptr;
    level_ = kNoLevel;
}

std::vector<PGridNode> GridSelection::RowsBetween(PGridNode start, PGridNode end) const {
    GridAssert(end, "EndNode must not be nil!");
    const NodeWalker& walk = tree_.Walk();
    const auto row = [&](PGridNode node) {
        if (node && !FullyVisible(node))
            node = walk.GetPreviousVisibleNoInit(node);
        return node ? node : walk.GetFirstVisibleNoInit();
    };
    start = row(start);
    end = row(end);
    if (!start)
        return {};
    if (CompareNodePositions(start, end) > 0)
        std::swap(start, end);
    std::vector<PGridNode> rows{start};
    while (rows.back() != end)
        rows.push_back(walk.GetNextVisibleNoInit(rows.back()));
    return rows;
}

void GridSelection::Changed(PGridNode node) {
    if (node)
        tree_.InvalidateNode(node);
    else
        tree_.Repaints().Invalidate();
    tree_.Updates().Change(node);
}

}  // namespace quillix
