#pragma once

#include <functional>

#include <QMenu>

#include "treeview/header/ColumnTypes.h"

namespace quillix {

class TGridHeader;

enum TGridHeaderPopupOption : unsigned {
    poOriginalOrder = 1 << 0,  // list the columns by index, not by display position
    poAllowHideAll = 1 << 1,
};
Q_DECLARE_FLAGS(TGridHeaderPopupOptions, TGridHeaderPopupOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TGridHeaderPopupOptions)

enum TAddPopupItemType : std::uint8_t { apNormal, apDisabled, apHidden };

// The context menu of a header: an item a column, which shows or hides it. The items are made
// anew each time the menu opens; an item's data is the index of its column.
class TGridHeaderPopupMenu : public QMenu {
public:
    // `header` is used only while the menu opens and when an item is chosen.
    explicit TGridHeaderPopupMenu(TGridHeader& header, QWidget* parent = nullptr);

    TGridHeaderPopupOptions Options;
    std::function<void(TColumnIndex, TAddPopupItemType&)> OnAddHeaderPopupItem;
    std::function<void(TColumnIndex, bool visible)> OnColumnChange;
    // Runs when the column items stand, and may append more.
    std::function<void()> OnPopup;

private:
    void Rebuild();
    QAction* AddColumnItem(TColumnIndex column);
    void ShowColumn(TColumnIndex column, bool visible);

    TGridHeader& header_;
};

}  // namespace quillix
