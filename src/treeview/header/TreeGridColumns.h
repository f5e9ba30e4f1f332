#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <QPoint>

#include "treeview/header/TreeGridColumn.h"

class QAbstractScrollArea;

namespace quillix {

class HeaderHost;

// The horizontal span of a column; `right` is the first pixel beyond it.
struct ColumnBounds {
    TColumnIndex column = InvalidColumn;
    int left = 0;
    int right = 0;
};

// A whole set of columns as a value: their settings by index, and the indexes in display order.
struct ColumnSet {
    std::vector<ColumnSettings> columns;
    std::vector<TColumnIndex> positionToIndex;

    bool operator==(const ColumnSet&) const = default;
};

// The collection's view of its header.
class ColumnsOwner {
public:
    // The header's AutoSizeIndex while hoAutoResize is on.
    virtual std::optional<TColumnIndex> AutoSizeColumn() const = 0;
    virtual int StripHeight() const = 0;
    virtual void ColumnsChanged() = 0;
    virtual void ColumnResized(TColumnIndex column) = 0;
    virtual void ColumnRemoved(TColumnIndex column) = 0;
    virtual void ColumnsCleared() = 0;
    virtual void ColumnsReplaced() = 0;

protected:
    ~ColumnsOwner() = default;
};

// What a remembered column index becomes when the column `removed` goes.
TColumnIndex IndexAfterRemoval(TColumnIndex index, TColumnIndex removed);

// The columns of a tree, by index and in display order.
//
// The display order is always a permutation of the indexes, and a column's Left is the summed
// width of the visible columns before it.
class TTreeGridColumns final : private ColumnOwner {
public:
    TTreeGridColumns(ColumnsOwner& owner, HeaderHost& host, QAbstractScrollArea& tree);
    TTreeGridColumns(const TTreeGridColumns&) = delete;
    TTreeGridColumns& operator=(const TTreeGridColumns&) = delete;

    int Count() const { return static_cast<int>(items_.size()); }
    bool IsValidColumn(TColumnIndex column) const { return column >= 0 && column < Count(); }
    // Raises EListError for an index that names no column.
    TTreeGridColumn& operator[](TColumnIndex column);
    const TTreeGridColumn& operator[](TColumnIndex column) const;

    TTreeGridColumn& Add();
    void Delete(TColumnIndex column);
    void Clear();
    // Between these the tree hears of no change; it is told once, at the last EndUpdate.
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();

    ColumnSet Snapshot() const;
    // Replaces all columns. An order that is no permutation is completed to one.
    void Restore(const ColumnSet& set);
    void Assign(const TTreeGridColumns& source) { Restore(source.Snapshot()); }
    bool Equals(const TTreeGridColumns& other) const { return Snapshot() == other.Snapshot(); }

    const std::vector<TColumnIndex>& PositionToIndex() const { return positionToIndex_; }
    TColumnIndex ColumnAtPosition(TColumnPosition position) const;
    // These walk the display order and answer InvalidColumn at its ends.
    TColumnIndex GetFirstVisibleColumn() const { return FindVisible(0, 1); }
    TColumnIndex GetLastVisibleColumn() const { return FindVisible(Count() - 1, -1); }
    TColumnIndex GetNextColumn(TColumnIndex column) const { return Neighbour(column, 1); }
    TColumnIndex GetPreviousColumn(TColumnIndex column) const { return Neighbour(column, -1); }
    TColumnIndex GetNextVisibleColumn(TColumnIndex column) const {
        return VisibleNeighbour(column, 1);
    }
    TColumnIndex GetPreviousVisibleColumn(TColumnIndex column) const {
        return VisibleNeighbour(column, -1);
    }
    std::vector<TTreeGridColumn*> GetVisibleColumns() const;

    // `relative` takes the point as it is on the screen, with the scroll offset applied.
    TColumnIndex ColumnFromPosition(QPoint point, bool relative = true) const;
    ColumnBounds GetColumnAndBounds(QPoint point, bool relative = true) const;
    // As on the screen; NoColumn spans the client area.
    ColumnBounds GetColumnBounds(TColumnIndex column) const;
    int GetVisibleFixedWidth() const;
    int TotalWidth() const;

    // With hoAutoResize, lets one column take up the free width. Space is never taken from the
    // left of `currentIndex`, the column that has just been resized.
    void AdjustAutoSize(TColumnIndex currentIndex = InvalidColumn, bool force = false);
    void AnimatedResize(TColumnIndex column, int newWidth) override;

    // The columns that the mouse is busy with; they follow when a column is deleted.
    TColumnIndex HoverIndex = NoColumn;
    TColumnIndex DownIndex = NoColumn;
    TColumnIndex TrackIndex = NoColumn;
    TColumnIndex ClickIndex = NoColumn;
    TColumnIndex DragIndex = NoColumn;
    TColumnIndex DropTarget = NoColumn;
    bool DropBefore = false;

private:
    struct Item {
        Item(ColumnOwner& owner, const ColumnSettings& settings)
            : column(owner, placement, settings) {}

        ColumnPlacement placement;
        TTreeGridColumn column;
    };

    void ColumnChanged() override;
    void ColumnWidthChanged(TColumnIndex column) override;
    void MoveColumn(TColumnIndex column, TColumnPosition position) override;
    bool IsAutoSized(TColumnIndex column) const override;
    int ScrollOffset() const override;
    int HeaderHeight() const override;
    Qt::LayoutDirection TreeBiDiMode() const override;

    void RequireColumn(TColumnIndex column) const;
    TColumnIndex FindVisible(int position, int step) const;
    TColumnIndex Neighbour(TColumnIndex column, int step) const;
    TColumnIndex VisibleNeighbour(TColumnIndex column, int step) const;
    std::array<TColumnIndex*, 6> Marks();
    void Append(const ColumnSettings& settings);
    void RemoveAll();
    void UpdatePositions();
    int ClientWidth() const;

    ColumnsOwner& owner_;
    HeaderHost& host_;
    QAbstractScrollArea& tree_;
    std::vector<std::unique_ptr<Item>> items_;
    std::vector<TColumnIndex> positionToIndex_;
    int updateCount_ = 0;
};

}  // namespace quillix
