#pragma once

#include <algorithm>
#include <memory>

#include <QColor>
#include <QFont>
#include <QPointer>

#include "treeview/header/HeaderEvents.h"
#include "treeview/header/TreeGridColumns.h"

class QMenu;
class QWidget;

namespace quillix {

class HeaderWidget;
class TStream;
struct HeaderState;

// The header of a tree: its columns, its sort order and its look. The strip on the screen is a
// HeaderWidget, which follows the tree's size, font and keys by itself.
class TGridHeader final : public HeaderEvents, private ColumnsOwner {
public:
    // Calls nothing of `host` while it is made or destroyed.
    TGridHeader(QAbstractScrollArea& tree, HeaderHost& host);
    ~TGridHeader();

    TTreeGridColumns& Columns() { return columns_; }
    const TTreeGridColumns& Columns() const { return columns_; }
    bool UseColumns() const { return columns_.Count() > 0; }

    TGridHeaderOptions Options() const { return options_; }
    void SetOptions(TGridHeaderOptions options);
    bool Has(TGridHeaderOption option) const { return options_.Has(option); }
    void SetOption(TGridHeaderOption option, bool on);

    // The column with the tree lines, buttons and check boxes.
    TColumnIndex MainColumn() const { return UseColumns() ? std::max(mainColumn_, 0) : NoColumn; }
    void SetMainColumn(TColumnIndex column);
    TColumnIndex SortColumn() const { return sortColumn_; }
    void SetSortColumn(TColumnIndex column);
    TSortDirection SortDirection() const { return sortDirection_; }
    void SetSortDirection(TSortDirection direction);
    TColumnIndex AutoSizeIndex() const { return autoSizeIndex_; }
    void SetAutoSizeIndex(TColumnIndex column);

    int Height() const { return height_; }
    void SetHeight(int height);
    TGridHeaderStyle Style() const { return style_; }
    void SetStyle(TGridHeaderStyle style);
    // Invalid colours stand for the palette's button and button text colours.
    QColor Background() const { return background_; }
    void SetBackground(const QColor& color);
    QColor FontColor() const { return fontColor_; }
    void SetFontColor(const QColor& color);
    QFont Font() const;
    void SetFont(const QFont& font);
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool on);
    void ChangeScale(int multiplier, int divisor);

    const ImageList& Images() const { return images_; }
    void SetImages(const ImageList& images);
    QMenu* PopupMenu() const;
    void SetPopupMenu(QMenu* menu);

    void AutoFitColumns(bool animated = true);
    void RestoreColumns();
    // Shares a change of the strip's width among the coAutoSpring columns.
    void SpringResize(int stripWidth);

    void Assign(const TGridHeader& source);
    void SaveToStream(TStream& stream) const;
    // A short or damaged stream raises EReadError and leaves the header as it was.
    void LoadFromStream(TStream& stream);

    QWidget& Widget() const;
    // Repaints the strip. The tree calls this when it scrolls sideways.
    void Invalidate();
    // `point` is relative to the viewport, so the strip has negative y.
    bool InHeader(QPoint point) const;
    // Whether the user is resizing or dragging a column.
    bool IsBusy() const;

private:
    std::optional<TColumnIndex> AutoSizeColumn() const override;
    int StripHeight() const override { return height_; }
    void ColumnsChanged() override;
    void ColumnResized(TColumnIndex column) override;
    void ColumnRemoved(TColumnIndex column) override;
    void ColumnsCleared() override;
    void ColumnsReplaced() override;

    void RecalculateHeader();
    HeaderState State() const;
    void Restore(const HeaderState& state);

    QAbstractScrollArea& tree_;
    HeaderHost& host_;
    TTreeGridColumns columns_;
    TGridHeaderOptions options_{hoColumnResize, hoDrag};
    TColumnIndex mainColumn_ = NoColumn;
    TColumnIndex sortColumn_ = NoColumn;
    TSortDirection sortDirection_ = sdAscending;
    TColumnIndex autoSizeIndex_ = 0;
    int height_ = 17;
    int lastWidth_ = 0;
    TGridHeaderStyle style_ = hsThickButtons;
    QColor background_;
    QColor fontColor_;
    QFont font_;
    bool parentFont_ = false;
    ImageList images_;
    QPointer<QObject> popupMenu_;
    std::unique_ptr<HeaderWidget> widget_;
};

}  // namespace quillix
