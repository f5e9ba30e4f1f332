#include "treeview/nodes/NodeSorter.h"

#include <algorithm>
#include <span>
#include <vector>

#include "treeview/BaseTreeGrid.h"
#include "treeview/header/GridHeader.h"
#include "treeview/input/CellEditing.h"
#include "treeview/nodes/ChangeNotifier.h"
#include "treeview/nodes/NodeInitializer.h"
#include "treeview/nodes/NodeStore.h"

namespace quillix {
namespace {

// Sorts into `nodes`; `scratch` holds the same nodes on entry. A plain merge sort, because an
// owner's order need not be strict (times that are equal within a second), and a merge stays within
// its bounds whatever the answers are.
template <typename Overtakes>
void MergeSort(std::span<PGridNode> nodes, std::span<PGridNode> scratch,
               const Overtakes& overtakes) {
    if (nodes.size() < 2)
        return;
    const std::size_t half = nodes.size() / 2;
    MergeSort(scratch.first(half), nodes.first(half), overtakes);
    MergeSort(scratch.subspan(half), nodes.subspan(half), overtakes);
    const auto middle = scratch.begin() + half;
    std::merge(scratch.begin(), middle, middle, scratch.end(), nodes.begin(), overtakes);
}

}  // namespace

void NodeSorter::Sort(PGridNode parent, TColumnIndex column, TSortDirection direction,
                      bool doInit) {
    if (!tree_.Editing().EndEditNode())
        return;
    tree_.Updates().Quietly(
        [&] { SortChildren(tree_.Nodes().OrRoot(parent), column, direction, doInit); });
}

void NodeSorter::SortTree(TColumnIndex column, TSortDirection direction, bool doInit) {
    tree_.Updates().Quietly([&] {
        if (column < NoColumn || !tree_.Editing().EndEditNode())
            return;
        // A handler told of a sort's end may delete the node that the walk stands on: the walk
        // then starts again, which only sorts again what is in order already, as often as there
        // were nodes.
        const PGridNode root = tree_.Nodes().Root();
        std::uint32_t restarts = root->TotalCount;
        for (PGridNode node = root; node;) {
            const bool descend = node->States.HasAll({vsInitialized, vsHasChildren});
            if (descend)
                SortChildren(node, column, direction, doInit);
            if (NodeStore::Gone(node))
                node = restarts-- > 0 ? root : nullptr;
            else
                node = descend ? NextInPreOrder(node) : NextAfterSubtree(node);
        }
    });
}

void NodeSorter::AutoSort(PGridNode parent) {
    if (tree_.Has(toAutoSort) && !tree_.Updates().Updating())
        Sort(parent, tree_.Header().SortColumn(), tree_.Header().SortDirection());
}

void NodeSorter::AutoSortTree() {
    if (tree_.Has(toAutoSort) && !tree_.Updates().Updating())
        SortTree(tree_.Header().SortColumn(), tree_.Header().SortDirection());
}

void NodeSorter::SortChildren(PGridNode parent, TColumnIndex column, TSortDirection direction,
                              bool doInit) {
    if (doInit)
        tree_.Initializer().ValidateChildren(parent, false);
    if (parent->ChildCount < 2)
        return;
    // The state change is told to a handler, which may change the children; the list is taken
    // after.
    InState(tree_, tsIterating, [&] { SortListed(parent, column, direction); });
}

void NodeSorter::SortListed(PGridNode parent, TColumnIndex column, TSortDirection direction) {
    if (NodeStore::Gone(parent) || parent->ChildCount < 2)
        return;
    std::vector<PGridNode> nodes = ChildrenOf(parent);
    std::vector<PGridNode> scratch = nodes;
    const std::uint64_t generation = tree_.Nodes().Generation();
    const WalkScope walk;
    MergeSort(std::span(nodes), std::span(scratch), [&](PGridNode later, PGridNode earlier) {
        int result = 0;
        tree_.OnCompareNodes.Tell(walk, earlier, later, column, result);
        return direction == sdAscending ? result > 0 : result < 0;
    });

    // If the handler has added to the list or moved out of it, the order is of no use.
    const auto isChild = [&](PGridNode node) {
        return node->Parent == parent && !NodeStore::Gone(node);
    };
    if (generation == tree_.Nodes().Generation() ||
        (nodes.size() == parent->ChildCount && std::all_of(nodes.begin(), nodes.end(), isChild)))
        tree_.Nodes().Reorder(parent, nodes);
}

}  // namespace quillix
