#include "treeview/header/GridHeaderPopupMenu.h"

#include "treeview/header/GridHeader.h"

namespace quillix {

TGridHeaderPopupMenu::TGridHeaderPopupMenu(TGridHeader& header, QWidget* parent)
    : QMenu(parent), header_(header) {
    setToolTipsVisible(true);
    connect(this, &QMenu::aboutToShow, this, &TGridHeaderPopupMenu::Rebuild);
}

void TGridHeaderPopupMenu::Rebuild() {
    clear();
    const TTreeGridColumns& columns = header_.Columns();
    const bool keepVisible =
        !Options.Has(poAllowHideAll) && columns.GetVisibleColumns().size() == 1;
    for (int place = 0; place < columns.Count(); ++place) {
        const TColumnIndex column =
            Options.Has(poOriginalOrder) ? place : columns.ColumnAtPosition(place);
        TAddPopupItemType type = apNormal;
        OnAddHeaderPopupItem(column, type);
        if (type == apHidden)
            continue;
        QAction* item = AddColumnItem(column);
        item->setEnabled(type != apDisabled && !(keepVisible && item->isChecked()));
    }
    OnPopup();
}

QAction* TGridHeaderPopupMenu::AddColumnItem(TColumnIndex column) {
    const TTreeGridColumn& source = header_.Columns()[column];
    QAction* item = addAction(QString(source.Text()).replace('&', "&&"));
    item->setData(column);
    item->setToolTip(source.Hint());
    item->setCheckable(true);
    item->setChecked(source.Has(coVisible));
    if (header_.Has(hoShowImages))
        item->setIcon(header_.Images().icons.value(source.ImageIndex()));
    connect(item, &QAction::triggered, this,
            [this, column](bool checked) { ShowColumn(column, checked); });
    return item;
}

void TGridHeaderPopupMenu::ShowColumn(TColumnIndex column, bool visible) {
    if (!header_.Columns().IsValidColumn(column))
        return;
    header_.Columns()[column].SetOption(coVisible, visible);
    OnColumnChange(column, visible);
}

}  // namespace quillix
