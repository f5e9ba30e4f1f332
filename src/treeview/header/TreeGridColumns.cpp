#include "treeview/header/TreeGridColumns.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include <QAbstractScrollArea>

#include "platform/Exception.h"
#include "treeview/header/HeaderHost.h"

namespace quillix {
namespace {

constexpr int kResizeAnimationSteps = 32;
constexpr std::chrono::milliseconds kResizeAnimationPause{1};

// `order` without its repeated and unknown entries, followed by the indexes that it lacks.
std::vector<TColumnIndex> CompletePermutation(const std::vector<TColumnIndex>& order, int count) {
    std::vector<TColumnIndex> permutation;
    std::vector<bool> taken(count);
    const auto take = [&](TColumnIndex index) {
        if (index < 0 || index >= count || taken[index])
            return;
        taken[index] = true;
        permutation.push_back(index);
    };
    std::ranges::for_each(order, take);
    for (TColumnIndex index = 0; index < count; ++index)
        take(index);
    return permutation;
}

}  // namespace

TColumnIndex IndexAfterRemoval(TColumnIndex index, TColumnIndex removed) {
    if (index == removed)
        return NoColumn;
    return index > removed ? index - 1 : index;
}

TTreeGridColumns::TTreeGridColumns(ColumnsOwner& owner, HeaderHost& host, QAbstractScrollArea& tree)
    : owner_(owner), host_(host), tree_(tree) {}

TTreeGridColumn& TTreeGridColumns::operator[](TColumnIndex column) {
    RequireColumn(column);
    return items_[column]->column;
}

const TTreeGridColumn& TTreeGridColumns::operator[](TColumnIndex column) const {
    RequireColumn(column);
    return items_[column]->column;
}

void TTreeGridColumns::RequireColumn(TColumnIndex column) const {
    if (!IsValidColumn(column))
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(column));
}

TTreeGridColumn& TTreeGridColumns::Add() {
    positionToIndex_.push_back(Count());
    Append({});
    TTreeGridColumn& added = items_.back()->column;
    ColumnChanged();
    return added;
}

void TTreeGridColumns::Append(const ColumnSettings& settings) {
    items_.push_back(std::make_unique<Item>(static_cast<ColumnOwner&>(*this), settings));
}

void TTreeGridColumns::Delete(TColumnIndex column) {
    RequireColumn(column);
    host_.ColumnsRearranging();
    items_.erase(items_.begin() + column);
    std::erase(positionToIndex_, column);
    for (TColumnIndex& index : positionToIndex_)
        index = IndexAfterRemoval(index, column);
    for (TColumnIndex* mark : Marks())
        *mark = IndexAfterRemoval(*mark, column);
    UpdatePositions();
    owner_.ColumnRemoved(column);
    ColumnChanged();
}

std::array<TColumnIndex*, 6> TTreeGridColumns::Marks() {
    return {&HoverIndex, &DownIndex, &TrackIndex, &ClickIndex, &DragIndex, &DropTarget};
}

void TTreeGridColumns::Clear() {
    RemoveAll();
    owner_.ColumnsCleared();
    ColumnChanged();
}

void TTreeGridColumns::RemoveAll() {
    host_.ColumnsRearranging();
    for (TColumnIndex* mark : Marks())
        *mark = NoColumn;
    items_.clear();
    positionToIndex_.clear();
}

void TTreeGridColumns::EndUpdate() {
    if (updateCount_ > 0 && --updateCount_ == 0)
        ColumnChanged();
}

ColumnSet TTreeGridColumns::Snapshot() const {
    ColumnSet set{.columns = {}, .positionToIndex = positionToIndex_};
    for (const auto& item : items_)
        set.columns.push_back(item->column.Settings());
    return set;
}

void TTreeGridColumns::Restore(const ColumnSet& set) {
    RemoveAll();
    for (const ColumnSettings& settings : set.columns)
        Append(settings);
    positionToIndex_ = CompletePermutation(set.positionToIndex, Count());
    UpdatePositions();
    owner_.ColumnsReplaced();
    ColumnChanged();
}

TColumnIndex TTreeGridColumns::ColumnAtPosition(TColumnPosition position) const {
    return position < positionToIndex_.size() ? positionToIndex_[position] : NoColumn;
}

TColumnIndex TTreeGridColumns::FindVisible(int position, int step) const {
    for (; position >= 0 && position < Count(); position += step) {
        if ((*this)[positionToIndex_[position]].Has(coVisible))
            return positionToIndex_[position];
    }
    return InvalidColumn;
}

TColumnIndex TTreeGridColumns::Neighbour(TColumnIndex column, int step) const {
    if (!IsValidColumn(column))
        return InvalidColumn;
    const TColumnIndex neighbour = ColumnAtPosition((*this)[column].Position() + step);
    return neighbour == NoColumn ? InvalidColumn : neighbour;
}

TColumnIndex TTreeGridColumns::VisibleNeighbour(TColumnIndex column, int step) const {
    if (!IsValidColumn(column))
        return InvalidColumn;
    return FindVisible(static_cast<int>((*this)[column].Position()) + step, step);
}

std::vector<TTreeGridColumn*> TTreeGridColumns::GetVisibleColumns() const {
    std::vector<TTreeGridColumn*> visible;
    for (const TColumnIndex index : positionToIndex_) {
        if (items_[index]->column.Has(coVisible))
            visible.push_back(&items_[index]->column);
    }
    return visible;
}

TColumnIndex TTreeGridColumns::ColumnFromPosition(QPoint point, bool relative) const {
    if (point.x() < 0 || point.y() < 0 || point.y() > tree_.height())
        return InvalidColumn;
    return GetColumnAndBounds(point, relative).column;
}

ColumnBounds TTreeGridColumns::GetColumnAndBounds(QPoint point, bool relative) const {
    int left = relative && point.x() >= GetVisibleFixedWidth() ? ScrollOffset() : 0;
    for (const TColumnIndex index : positionToIndex_) {
        const TTreeGridColumn& column = items_[index]->column;
        if (!column.Has(coVisible))
            continue;
        const int right = left + column.Width();
        if (right > point.x())
            return {index, left, right};
        left = right;
    }
    return {};
}

ColumnBounds TTreeGridColumns::GetColumnBounds(TColumnIndex column) const {
    if (column <= NoColumn)
        return {NoColumn, 0, ClientWidth()};
    const int left = (*this)[column].GetLeft();
    return {column, left, left + (*this)[column].Width()};
}

int TTreeGridColumns::GetVisibleFixedWidth() const {
    int width = 0;
    for (const auto& item : items_) {
        if (item->column.Options().HasAll({coVisible, coFixed}))
            width += item->column.Width();
    }
    return width;
}

int TTreeGridColumns::TotalWidth() const {
    const TColumnIndex last = GetLastVisibleColumn();
    return last == InvalidColumn ? 0 : (*this)[last].GetAbsoluteBounds().second;
}

void TTreeGridColumns::AdjustAutoSize(TColumnIndex currentIndex, bool force) {
    const std::optional<TColumnIndex> chosen = owner_.AutoSizeColumn();
    if (!chosen || items_.empty())
        return;
    TColumnIndex index = IsValidColumn(*chosen) ? *chosen : Count() - 1;
    if (IsValidColumn(currentIndex) &&
        (*this)[currentIndex].Position() >= (*this)[index].Position()) {
        index = GetNextVisibleColumn(currentIndex);
        if (index == InvalidColumn)
            return;
    }

    TTreeGridColumn& filler = (*this)[index];
    const int others = TotalWidth() - (filler.Has(coVisible) ? filler.Width() : 0);
    const int width = filler.ClampedWidth(ClientWidth() - others);
    if (!force && width == filler.Width())
        return;
    filler.ImposeWidth(width);
    UpdatePositions();
    owner_.ColumnResized(index);
}

void TTreeGridColumns::AnimatedResize(TColumnIndex column, int newWidth) {
    TTreeGridColumn& resized = (*this)[column];
    const int oldWidth = resized.Width();
    newWidth = resized.ClampedWidth(newWidth);

    // The frames are only painted. Handlers hear of one change, from the old width to the new.
    const int step = (newWidth - oldWidth) / kResizeAnimationSteps;
    if (step != 0 && tree_.isVisible()) {
        for (int frame = 1; frame <= kResizeAnimationSteps; ++frame) {
            resized.ImposeWidth(oldWidth + frame * step);
            UpdatePositions();
            tree_.viewport()->update();  // being opaque, it is not repainted with its parent
            tree_.repaint();
            std::this_thread::sleep_for(kResizeAnimationPause);
        }
        resized.ImposeWidth(oldWidth);
    }
    resized.SetWidth(newWidth);
}

void TTreeGridColumns::ColumnChanged() {
    UpdatePositions();
    if (updateCount_ > 0)
        return;
    AdjustAutoSize();
    owner_.ColumnsChanged();
}

void TTreeGridColumns::ColumnWidthChanged(TColumnIndex column) {
    UpdatePositions();
    if (updateCount_ > 0)
        return;
    AdjustAutoSize(column);
    owner_.ColumnResized(column);
}

void TTreeGridColumns::MoveColumn(TColumnIndex column, TColumnPosition position) {
    TTreeGridColumn& moved = (*this)[column];
    position = std::min<TColumnPosition>(position, Count() - 1);
    if (position == moved.Position())
        return;
    host_.ColumnsRearranging();
    std::erase(positionToIndex_, column);
    positionToIndex_.insert(positionToIndex_.begin() + position, column);
    ColumnChanged();

    // Fixed columns stay together at the left.
    const TColumnIndex neighbour = Neighbour(column, moved.Has(coFixed) && position > 0 ? -1 : 1);
    if (neighbour != InvalidColumn)
        moved.SetOption(coFixed, (*this)[neighbour].Has(coFixed));
}

void TTreeGridColumns::UpdatePositions() {
    TColumnPosition position = 0;
    int left = 0;
    for (const TColumnIndex index : positionToIndex_) {
        Item& item = *items_[index];
        item.placement = {index, position++, left};
        if (item.column.Has(coVisible))
            left += item.column.Width();
    }
}

bool TTreeGridColumns::IsAutoSized(TColumnIndex column) const {
    return owner_.AutoSizeColumn() == column;
}

int TTreeGridColumns::ScrollOffset() const {
    return host_.HeaderOffsetX();
}

int TTreeGridColumns::HeaderHeight() const {
    return owner_.StripHeight();
}

Qt::LayoutDirection TTreeGridColumns::TreeBiDiMode() const {
    return tree_.layoutDirection();
}

int TTreeGridColumns::ClientWidth() const {
    // The viewport is laid out only when the tree is first shown.
    return tree_.isVisible() ? tree_.viewport()->width() : tree_.width();
}

}  // namespace quillix
