#include "ui/table/TableColumns.h"

#include <algorithm>

#include "engine/RenFiles.h"
#include "engine/Settings.h"
#include "treeview/TreeGrid.h"
#include "treeview/header/GridHeaderPopupMenu.h"
#include "treeview/header/HeaderButtons.h"
#include "ui/Messages.h"
#include "ui/WindowHelpers.h"
#include "ui/forms/Controls.h"
#include "ui/table/FileColumns.h"
#include "ui/table/WidestText.h"
#include "utilities/StringsArray.h"

namespace quillix {
namespace {

constexpr int kStateColumnWidth = 45;
constexpr int kInitialWidth = 120;
constexpr int kPadding = 10;

}  // namespace

TableColumns::TableColumns(TStringTreeGrid& grid, const TRenFiles& files, const Settings& settings)
    : grid_(grid), files_(files), settings_(settings) {
    TGridHeader& header = grid_.Header();
    header.SetOptions({hoColumnResize, hoDblClickResize, hoDrag, hoShowSortGlyphs, hoVisible});
    header.SetParentFont(true);
    header.SetHeight(grid_.fontMetrics().height() + kPadding);
    for (const FileColumnInfo& info : kFileColumns) {
        TTreeGridColumn& column = header.Columns().Add();
        column.SetText(info.caption);
        column.SetAlignment(info.rightAligned ? taRightJustify : taLeftJustify);
        column.SetOption(coVisible, info.shownAtFirst);
        column.SetWidth(kInitialWidth);
    }
    header.OnHeaderClick = [this](const HeaderClick& click) {
        if (click.button == Qt::LeftButton && click.column >= 0)
            SortBy(click.column);
    };
    CreateMenu();
}

void TableColumns::CreateMenu() {
    auto* menu = new TGridHeaderPopupMenu(grid_.Header(), &grid_);
    menu->setObjectName("HeaderPopupMenu_Files");
    menu->Options = {poOriginalOrder};
    menu->OnAddHeaderPopupItem = [](TColumnIndex column, TAddPopupItemType& type) {
        if (column == kStateColumn)
            type = apDisabled;
    };
    menu->OnColumnChange = [this](TColumnIndex column, bool visible) {
        if (!visible && column == SortColumn())
            ClearSorting();
        if (files_.Count() == 0)
            SpreadEvenly();
        else if (visible && settings_.AutoSizeTable)
            AutoSize();
    };
    menu->OnPopup = [this, menu] {
        menu->addSeparator();
        AddMenuItem(*menu, "MenuItem_CancelSorting", LoadMessage(Message::CancelSorting),
                    [this] { ClearSorting(); });
    };
    grid_.Header().SetPopupMenu(menu);
    menu_ = menu;
}

bool TableColumns::IsShown(int column) const {
    return grid_.Header().Columns()[column].Has(coVisible);
}

QString TableColumns::Layout() const {
    std::vector<int> shown;
    for (const TTreeGridColumn* column : grid_.Header().Columns().GetVisibleColumns())
        shown.push_back(column->Index());
    return IntArrayToStr(shown);
}

void TableColumns::RestoreLayout(const QString& layout) {
    TTreeGridColumns& columns = grid_.Header().Columns();
    std::vector<int> shown = StrToIntArray(layout);
    std::erase_if(shown, [&](int index) { return !columns.IsValidColumn(index); });
    if (shown.empty())
        return;

    for (int index = 0; index < columns.Count(); ++index)
        columns[index].SetOption(coVisible, false);
    TColumnPosition position = 0;
    for (const int index : shown) {
        if (!columns[index].Has(coVisible)) {
            columns[index].SetPosition(position++);
            columns[index].SetOption(coVisible, true);
        }
    }
}

// Any column may come to be sorted by a click, and then its sort mark takes room from the caption.
void TableColumns::AutoSize() {
    const WaitCursor wait;
    const TGridHeader& header = grid_.Header();
    const QFontMetrics captionMetrics(header.Font());
    for (TTreeGridColumn* column : header.Columns().GetVisibleColumns()) {
        const int mark =
            header.Has(hoShowSortGlyphs) ? kHeaderGlyphSize.width() + column->Spacing() : 0;
        const int caption = captionMetrics.horizontalAdvance(column->Text()) + kPadding + mark;
        const int fitted = std::max(caption, WidestCell(column->Index())) + kPadding;
        column->SetWidth(column->Index() == kStateColumn ? std::max(kStateColumnWidth, fitted)
                                                         : fitted);
    }
}

int TableColumns::WidestCell(int column) const {
    WidestText widest(grid_.font());
    for (const auto& file : files_)
        widest.Add(kFileColumns[column].text(*file));
    return widest.Width() + 2 * grid_.Appearance().TextMargin;
}

void TableColumns::SpreadEvenly() {
    const std::vector<TTreeGridColumn*> shown = grid_.Header().Columns().GetVisibleColumns();
    if (shown.empty())
        return;
    const int total = grid_.viewport()->width();
    const int count = static_cast<int>(shown.size());
    for (TTreeGridColumn* column : shown)
        column->SetWidth(total / count);
    const auto byIndex = [](const auto* a, const auto* b) { return a->Index() < b->Index(); };
    (*std::min_element(shown.begin(), shown.end(), byIndex))
        ->SetWidth(total / count + total % count);
}

int TableColumns::SortColumn() const {
    return grid_.Header().SortColumn();
}

void TableColumns::SortBy(int column) {
    TGridHeader& header = grid_.Header();
    const bool flips = column == SortColumn() && header.SortDirection() == sdAscending;
    header.SetSortColumn(column);
    header.SetSortDirection(flips ? sdDescending : sdAscending);
    Resort();
}

void TableColumns::Resort() {
    if (SortColumn() == NoColumn)
        return;
    const WaitCursor wait;
    grid_.Sorter().SortTree(SortColumn(), grid_.Header().SortDirection(), false);
}

void TableColumns::ClearSorting() {
    grid_.Header().SetSortColumn(NoColumn);
    grid_.Header().SetSortDirection(sdAscending);
}

}  // namespace quillix
