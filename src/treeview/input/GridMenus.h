#pragma once

#include <QMenu>
#include <QPoint>
#include <QPointer>

#include "treeview/Event.h"
#include "treeview/nodes/GridNode.h"

namespace quillix {

// The context menu and the context help of a tree. Points are the viewport's.
class GridMenus {
public:
    explicit GridMenus(TBaseTreeGrid& tree) : tree_(tree) {}

    // The tree's own menu, which holds over those of OnGetPopupMenu. Not owned.
    QMenu* PopupMenu() const { return menu_; }
    void SetPopupMenu(QMenu* menu) { menu_ = menu; }
    QMenu* MenuFor(PGridNode node, TColumnIndex column, QPoint point) const;

    // These say whether there was something to show.
    bool PopupAt(QPoint point);
    bool PopupAtFocus();
    bool ShowHelp() const;

    // The help context when OnGetHelpContext gives none; 0 is none.
    int HelpContext = 0;
    Event<int /*context*/> OnShowHelp;

private:
    bool DoPopupMenu(PGridNode node, TColumnIndex column, QPoint point);

    TBaseTreeGrid& tree_;
    QPointer<QMenu> menu_;
};

}  // namespace quillix
