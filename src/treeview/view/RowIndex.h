#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include <QTimer>

#include "treeview/nodes/NodeStore.h"

namespace quillix {

class ValidationWorker;
struct ValidationJob;

struct RowPosition {
    PGridNode node = nullptr;
    int top = 0;
};

// The heights of the rows and their places, in pixels from the top of the tree.
//
// A node's top is the sum of the offsets along its ancestors. The way back, from a place to a node,
// is a walk from the nearest known row: the first, the last, the one found last, or an entry of the
// position cache, which the worker makes for every 2000th row when a large tree has come to rest.
// The cache counts only for the generation of the store that it was made from.
class RowIndex {
public:
    explicit RowIndex(TBaseTreeGrid& tree);

    // Measures the node first with toVariableNodeHeight. 0 for null and for the root.
    int GetNodeHeight(PGridNode node);
    void SetNodeHeight(PGridNode node, int height);
    // For the nodes that are made from now on.
    void SetDefaultNodeHeight(int height);
    // Asks OnMeasureItem, unless the node has been measured.
    void MeasureItemHeight(PGridNode node);
    // Wrapped text needs another height when a column changes its width.
    void ForgetWrappedHeights();
    void Forget(PGridNode node);

    int Height() const;
    // For a fully visible node.
    static int TopOf(const TGridNode* node);
    // No node below the last row.
    RowPosition RowAt(int y);

    void ValidateCache();

private:
    void Resize(PGridNode node, int height);
    RowPosition NearestKnownRow(int y) const;
    bool CacheIsReady() const;
    void ContinueValidation();
    void SubmitSnapshot();
    void AcceptResult();

    TBaseTreeGrid& tree_;
    NodeRef lastFound_;
    std::unordered_set<PGridNode> wrapped_;

    std::shared_ptr<ValidationWorker> worker_;
    std::shared_ptr<ValidationJob> job_;
    std::vector<RowPosition> cache_;  // its tops are missing while the job runs
    std::uint64_t cacheGeneration_ = 0;
    QTimer validationTimer_;
};

}  // namespace quillix
