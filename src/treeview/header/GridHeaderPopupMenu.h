#pragma once

#include <QMenu>

#include "treeview/Event.h"
#include "treeview/header/ColumnTypes.h"

namespace quillix {

class TGridHeader;

enum class TGridHeaderPopupOption {
    poOriginalOrder,  // list the columns by index, not by display position
    poAllowHideAll,
};
using enum TGridHeaderPopupOption;
using TGridHeaderPopupOptions = EnumSet<TGridHeaderPopupOption>;

enum class TAddPopupItemType { apNormal, apDisabled, apHidden };
using enum TAddPopupItemType;

// The context menu of a header: an item a column, which shows or hides it. The items are made
// anew each time the menu opens; an item's data is the index of its column.
class TGridHeaderPopupMenu : public QMenu {
public:
    // `header` is used only while the menu opens and when an item is chosen.
    explicit TGridHeaderPopupMenu(TGridHeader& header, QWidget* parent = nullptr);

    TGridHeaderPopupOptions Options;
    Event<TColumnIndex, TAddPopupItemType&> OnAddHeaderPopupItem;
    Event<TColumnIndex, bool> OnColumnChange;  // with whether it is visible now
    // Runs when the column items stand, and may append more.
    Event<> OnPopup;

private:
    void Rebuild();
    QAction* AddColumnItem(TColumnIndex column);
    void ShowColumn(TColumnIndex column, bool visible);

    TGridHeader& header_;
};

}  // namespace quillix
