#include "treeview/header/GridHeader.h"

#include <cstdlib>
#include <utility>

#include <QAbstractScrollArea>
#include <QMenu>

#include "treeview/header/HeaderHost.h"
#include "treeview/header/HeaderStream.h"
#include "treeview/header/HeaderWidget.h"

namespace quillix {
namespace {

bool CanBeFitted(const TTreeGridColumn& column) {
    return column.Options().HasAll({coVisible, coResizable});
}

}  // namespace

TGridHeader::TGridHeader(QAbstractScrollArea& tree, HeaderHost& host)
    : tree_(tree),
      host_(host),
      columns_(*this, host, tree),
      widget_(std::make_unique<HeaderWidget>(*this, host, tree)) {}

TGridHeader::~TGridHeader() = default;

void TGridHeader::SetOptions(TGridHeaderOptions options) {
    const TGridHeaderOptions changed = options ^ std::exchange(options_, options);
    if (changed.Empty())
        return;
    if (changed.Has(hoVisible))
        RecalculateHeader();
    if (changed.Has(hoAutoResize))
        columns_.AdjustAutoSize();
    ColumnsChanged();
}

void TGridHeader::SetOption(TGridHeaderOption option, bool on) {
    SetOptions(on ? options_ + option : options_ - option);
}

void TGridHeader::SetMainColumn(TColumnIndex column) {
    column = std::min(std::max(column, 0), columns_.Count() - 1);
    if (std::exchange(mainColumn_, column) != column)
        host_.MainColumnChanged();
}

void TGridHeader::SetSortColumn(TColumnIndex column) {
    column = std::clamp(column, NoColumn, columns_.Count() - 1);
    if (std::exchange(sortColumn_, column) == column)
        return;
    Invalidate();
    host_.SortOrderChanged();
}

void TGridHeader::SetSortDirection(TSortDirection direction) {
    if (std::exchange(sortDirection_, direction) == direction)
        return;
    Invalidate();
    host_.SortOrderChanged();
}

void TGridHeader::SetAutoSizeIndex(TColumnIndex column) {
    if (std::exchange(autoSizeIndex_, column) != column)
        columns_.AdjustAutoSize();
}

void TGridHeader::SetHeight(int height) {
    height_ = std::max(height, 0);
    RecalculateHeader();
}

void TGridHeader::SetStyle(TGridHeaderStyle style) {
    style_ = style;
    Invalidate();
}

void TGridHeader::SetBackground(const QColor& color) {
    background_ = color;
    Invalidate();
}

void TGridHeader::SetFontColor(const QColor& color) {
    fontColor_ = color;
    Invalidate();
}

QFont TGridHeader::Font() const {
    return parentFont_ ? tree_.font() : font_;
}

void TGridHeader::SetFont(const QFont& font) {
    font_ = font;
    parentFont_ = false;
    Invalidate();
}

void TGridHeader::SetParentFont(bool on) {
    font_ = Font();
    parentFont_ = on;
    Invalidate();
}

void TGridHeader::ChangeScale(int multiplier, int divisor) {
    const double factor = static_cast<double>(multiplier) / divisor;
    if (font_.pixelSize() > 0)
        font_.setPixelSize(std::max(qRound(font_.pixelSize() * factor), 1));
    else
        font_.setPointSize(std::max(qRound(font_.pointSizeF() * factor), 1));
    Invalidate();
}

void TGridHeader::SetImages(const ImageList& images) {
    images_ = images;
    Invalidate();
}

QMenu* TGridHeader::PopupMenu() const {
    return qobject_cast<QMenu*>(popupMenu_.data());
}

void TGridHeader::SetPopupMenu(QMenu* menu) {
    popupMenu_ = menu;
}

void TGridHeader::AutoFitColumns(bool animated) {
    for (int position = 0; position < columns_.Count(); ++position) {
        const TColumnIndex index = columns_.ColumnAtPosition(position);
        if (!CanBeFitted(columns_[index]))
            continue;
        const int width = host_.WidestCellWidth(index);
        if (animated)
            columns_.AnimatedResize(index, width);
        else
            columns_[index].SetWidth(width);
    }
}

void TGridHeader::RestoreColumns() {
    for (int position = columns_.Count() - 1; position >= 0; --position) {
        TTreeGridColumn& column = columns_[columns_.ColumnAtPosition(position)];
        if (CanBeFitted(column))
            column.RestoreLastWidth();
    }
}

void TGridHeader::SpringResize(int stripWidth) {
    const int lastWidth = std::exchange(lastWidth_, stripWidth);
    const int delta = stripWidth - lastWidth;
    if (!Has(hoAutoSpring) || lastWidth == 0 || delta == 0)
        return;

    std::vector<TColumnIndex> springs;
    for (TColumnIndex index = 0; index < columns_.Count(); ++index) {
        if (columns_[index].Options().HasAll({coVisible, coAutoSpring}))
            springs.push_back(index);
    }
    for (const TColumnIndex index : springs) {
        const float share =
            static_cast<float>(std::abs(delta)) / static_cast<float>(springs.size());
        columns_[index].Spring(share, delta > 0);
    }
}

HeaderState TGridHeader::State() const {
    return {.columns = columns_.Snapshot(),
            .autoSizeIndex = autoSizeIndex_,
            .background = background_,
            .height = height_,
            .options = options_,
            .style = style_,
            .fontColor = fontColor_,
            .font = Font(),
            .order = HeaderState::Order{MainColumn(), sortColumn_, sortDirection_}};
}

void TGridHeader::Restore(const HeaderState& state) {
    // Nothing is sized to fit until the columns and the index of the filling one are both in.
    options_.Exclude(hoAutoResize);
    columns_.Restore(state.columns);
    SetAutoSizeIndex(state.autoSizeIndex);
    SetBackground(state.background);
    SetHeight(state.height);
    SetOptions(state.options);
    SetStyle(state.style);
    SetFontColor(state.fontColor);
    if (!parentFont_)
        SetFont(state.font);
    if (state.order) {
        SetMainColumn(state.order->mainColumn);
        SetSortColumn(state.order->sortColumn);
        SetSortDirection(state.order->sortDirection);
    }
}

void TGridHeader::Assign(const TGridHeader& source) {
    SetParentFont(source.ParentFont());
    Restore(source.State());
    SetImages(source.Images());
    SetPopupMenu(source.PopupMenu());
}

void TGridHeader::SaveToStream(TStream& stream) const {
    WriteHeaderState(stream, State());
}

void TGridHeader::LoadFromStream(TStream& stream) {
    const HeaderState state = ReadHeaderState(stream);
    if (!SameStoredFont(state.font, Font()))
        SetParentFont(false);
    Restore(state);
    ColumnResized(NoColumn);
}

QWidget& TGridHeader::Widget() const {
    return *widget_;
}

void TGridHeader::Invalidate() {
    widget_->update();
}

bool TGridHeader::InHeader(QPoint point) const {
    return Has(hoVisible) && QRect(0, -height_, widget_->width(), height_).contains(point);
}

bool TGridHeader::IsBusy() const {
    return widget_->IsBusy();
}

std::optional<TColumnIndex> TGridHeader::AutoSizeColumn() const {
    return Has(hoAutoResize) ? std::optional(autoSizeIndex_) : std::nullopt;
}

void TGridHeader::ColumnsChanged() {
    if (mainColumn_ == NoColumn)
        SetMainColumn(0);
    Invalidate();
    host_.ColumnsChanged();
}

void TGridHeader::ColumnResized(TColumnIndex column) {
    Invalidate();
    host_.ColumnResized(column);
    OnColumnResize(column);
}

void TGridHeader::ColumnRemoved(TColumnIndex column) {
    autoSizeIndex_ = IndexAfterRemoval(autoSizeIndex_, column);
    sortColumn_ = IndexAfterRemoval(sortColumn_, column);
    const TColumnIndex oldMain = mainColumn_;
    mainColumn_ = IndexAfterRemoval(mainColumn_, column);
    if (mainColumn_ == NoColumn && UseColumns())
        mainColumn_ = 0;
    if (column <= oldMain)
        host_.MainColumnChanged();
}

void TGridHeader::ColumnsCleared() {
    autoSizeIndex_ = NoColumn;
    ColumnsReplaced();
}

void TGridHeader::ColumnsReplaced() {
    if (!columns_.IsValidColumn(sortColumn_))
        sortColumn_ = NoColumn;
    SetMainColumn(mainColumn_);
}

void TGridHeader::RecalculateHeader() {
    host_.ReserveHeaderSpace(Has(hoVisible) ? height_ : 0);
    widget_->Place();
}

}  // namespace quillix
