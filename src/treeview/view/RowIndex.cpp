#include "treeview/view/RowIndex.h"

#include <algorithm>
#include <cstdlib>

#include "treeview/BaseTreeGrid.h"
#include "treeview/nodes/ChangeNotifier.h"
#include "treeview/nodes/GridFocus.h"
#include "treeview/nodes/NodeWalker.h"
#include "treeview/view/ValidationWorker.h"

namespace quillix {
namespace {

// How long a tree must rest before its snapshot is taken, and how often the result is looked for.
constexpr int kValidationPauseMs = 50;

// Leaves room to add offsets and heights to any place without an overflow.
constexpr std::uint32_t kMaxPixels = 1U << 29;

int Pixels(std::uint32_t height) {
    return static_cast<int>(std::min(height, kMaxPixels));
}

}  // namespace

RowIndex::RowIndex(TBaseTreeGrid& tree)
    : tree_(tree), lastFound_(tree.Nodes()), worker_(ValidationWorker::Shared()) {
    validationTimer_.setInterval(kValidationPauseMs);
    validationTimer_.callOnTimeout([this] { ContinueValidation(); });
}

int RowIndex::GetNodeHeight(PGridNode node) {
    if (!UnlessRoot(node))
        return 0;
    if (!tree_.Has(toVariableNodeHeight))
        return node->NodeHeight;
    const WalkScope walk;
    MeasureItemHeight(node);
    return NodeStore::Gone(node) ? 0 : node->NodeHeight;
}

void RowIndex::SetNodeHeight(PGridNode node, int height) {
    if (UnlessRoot(node) && !tree_.Has(toReadOnly))
        Resize(node, height);
}

void RowIndex::Resize(PGridNode node, int height) {
    if (height == node->NodeHeight || node->Has(vsDeleting))
        return;
    tree_.Nodes().SetNodeHeight(node, height);
    tree_.Updates().LayoutChanged();
}

void RowIndex::SetDefaultNodeHeight(int height) {
    if (height == tree_.Nodes().DefaultNodeHeight())
        return;
    Resize(tree_.Nodes().Root(), std::max(height, 1));
    if (!tree_.Updates().Updating())
        tree_.Focus().ScrollToFocus(false);
}

void RowIndex::MeasureItemHeight(PGridNode node) {
    if (node->Has(vsHeightMeasured))
        return;
    node->States.Include(vsHeightMeasured);
    int height = node->NodeHeight;
    const WalkScope walk;
    if (!tree_.OnMeasureItem(walk, node, height))
        return;
    if (node->Has(vsMultiline))
        wrapped_.insert(node);
    Resize(node, height);
}

void RowIndex::ForgetWrappedHeights() {
    for (const PGridNode node : wrapped_)
        node->States.Exclude(vsHeightMeasured);
    wrapped_.clear();
}

void RowIndex::Forget(PGridNode node) {
    if (!wrapped_.empty())
        wrapped_.erase(node);
}

int RowIndex::Height() const {
    return Pixels(tree_.Nodes().TreeHeight());
}

int RowIndex::TopOf(const TGridNode* node) {
    std::uint32_t top = 0;
    for (; !node->IsRoot(); node = node->Parent)
        top += node->Offset() + (node->IsTopLevel() ? 0 : node->Parent->NodeHeight);
    return Pixels(top);
}

RowPosition RowIndex::RowAt(int y) {
    y = std::max(y, 0);
    if (y >= Height())
        return {};
    const NodeWalker& walk = tree_.Walk();
    RowPosition row = NearestKnownRow(y);
    while (row.node && row.top > y) {
        row.node = walk.GetPreviousVisibleNoInit(row.node);
        row.top -= row.node ? row.node->NodeHeight : 0;
    }
    while (row.node && row.top + row.node->NodeHeight <= y) {
        row.top += row.node->NodeHeight;
        row.node = walk.GetNextVisibleNoInit(row.node);
    }
    lastFound_ = row.node;
    return row;
}

RowPosition RowIndex::NearestKnownRow(int y) const {
    RowPosition nearest{tree_.Walk().GetFirstVisibleNoInit(), 0};
    const auto distance = [y](RowPosition row) { return std::abs(row.top - y); };
    const auto consider = [&](RowPosition row) {
        if (distance(row) < distance(nearest))
            nearest = row;
    };

    const PGridNode last = tree_.Walk().GetLastVisibleNoInit();
    consider({last, Pixels(tree_.Nodes().TreeHeight() - last->NodeHeight)});
    if (CacheIsReady()) {
        const auto below = std::partition_point(cache_.begin(), cache_.end(),
                                                [y](RowPosition row) { return row.top <= y; });
        consider(*std::prev(below));
        if (below != cache_.end())
            consider(*below);
    }
    // Finding the top of the last hit may renumber its siblings, which a short walk is not worth.
    if (distance(nearest) > tree_.viewport()->height() && lastFound_ && FullyVisible(lastFound_))
        consider({lastFound_, TopOf(lastFound_)});
    return nearest;
}

bool RowIndex::CacheIsReady() const {
    return !cache_.empty() && !job_ && cacheGeneration_ == tree_.Nodes().Generation();
}

void RowIndex::ValidateCache() {
    if (!cache_.empty() && cacheGeneration_ == tree_.Nodes().Generation())
        return;
    job_.reset();
    cache_.clear();
    if (tree_.Nodes().VisibleCount() <= ValidationJob::kStride) {
        tree_.DoStateChange({}, {tsUseCache, tsValidating, tsValidationNeeded});
        validationTimer_.stop();
        return;
    }
    tree_.DoStateChange({tsValidationNeeded}, {tsUseCache, tsValidating});
    if (!validationTimer_.isActive())
        validationTimer_.start();
}

void RowIndex::ContinueValidation() {
    // The end of an update asks again.
    if (tree_.Updates().Updating()) {
        validationTimer_.stop();
        job_.reset();
        cache_.clear();
    } else if (const std::uint64_t now = tree_.Nodes().Generation(); now != cacheGeneration_) {
        ValidateCache();
        cacheGeneration_ = now;
    } else if (!job_) {
        SubmitSnapshot();
    } else if (job_->done) {
        AcceptResult();
    }
}

void RowIndex::SubmitSnapshot() {
    const std::size_t count = tree_.Nodes().VisibleCount();
    job_ = std::make_shared<ValidationJob>();
    job_->heights.reserve(count);
    for (PGridNode node = tree_.Nodes().Root()->FirstChild; node;) {
        if (node->Has(vsVisible)) {
            if (ValidationJob::IsCached(job_->heights.size(), count))
                cache_.push_back({node, 0});
            job_->heights.push_back(node->NodeHeight);
        }
        node = node->States.HasAll({vsVisible, vsExpanded}) ? NextInPreOrder(node)
                                                            : NextAfterSubtree(node);
    }
    worker_->Submit(job_);
    tree_.DoStateChange({tsValidating});
}

void RowIndex::AcceptResult() {
    for (std::size_t entry = 0; entry < cache_.size(); ++entry)
        cache_[entry].top = Pixels(job_->tops[entry]);
    job_.reset();
    validationTimer_.stop();
    tree_.DoStateChange({tsUseCache}, {tsValidating, tsValidationNeeded});
}

}  // namespace quillix
