#include "treeview/input/GridMenus.h"

#include "treeview/BaseTreeGrid.h"
#include "treeview/input/CellEditing.h"
#include "treeview/nodes/GridFocus.h"
#include "treeview/nodes/NodeStore.h"
#include "treeview/view/CellLayout.h"

namespace quillix {

QMenu* GridMenus::MenuFor(PGridNode node, TColumnIndex column, QPoint point) const {
    QMenu* menu = menu_;
    if (menu || !tree_.OnGetPopupMenu)
        return menu;
    bool askParent = true;
    // A handler may delete the node that it is asked about; the question then goes on with the
    // parent that the node had.
    do {
        const NodeRef parent(tree_.Nodes(), node ? UnlessRoot(node->Parent) : nullptr);
        const bool kept = tree_.OnGetPopupMenu(WalkScope(), node, node ? column : NoColumn, point,
                                               askParent, menu);
        node = kept && node ? UnlessRoot(node->Parent) : parent;
    } while (node && askParent && !menu);
    return menu;
}

bool GridMenus::PopupAt(QPoint point) {
    const THitInfo hit = tree_.Cells().GetHitTestInfoAt(point);
    return DoPopupMenu(hit.HitNode, hit.HitColumn, point);
}

bool GridMenus::PopupAtFocus() {
    const PGridNode node = tree_.Focus().FocusedNode();
    const TColumnIndex column = tree_.Focus().ColumnOrMain();
    const QRect cell = node ? tree_.Cells().GetDisplayRect(node, column, true) : QRect();
    const QRect seen = cell & tree_.viewport()->rect();
    return DoPopupMenu(node, column, seen.isEmpty() ? QPoint() : seen.center());
}

bool GridMenus::DoPopupMenu(PGridNode node, TColumnIndex column, QPoint point) {
    QMenu* const menu = MenuFor(node, column, point);
    if (!menu)
        return false;
    tree_.Editing().DropPendingEdit();
    tree_.DoStateChange({tsPopupMenuShown});
    QObject::connect(
        menu, &QMenu::aboutToHide, &tree_, [this] { tree_.DoStateChange({}, {tsPopupMenuShown}); },
        Qt::SingleShotConnection);
    menu->popup(tree_.viewport()->mapToGlobal(point));
    return true;
}

bool GridMenus::ShowHelp() const {
    int context = 0;
    for (PGridNode node = tree_.Focus().FocusedNode(); node && context == 0;) {
        const NodeRef parent(tree_.Nodes(), UnlessRoot(node->Parent));
        const bool kept =
            tree_.OnGetHelpContext(WalkScope(), node, tree_.Focus().FocusedColumn(), context);
        node = kept ? UnlessRoot(node->Parent) : parent;
    }
    if (context == 0)
        context = HelpContext;
    if (context == 0 || !OnShowHelp)
        return false;
    OnShowHelp(context);
    return true;
}

}  // namespace quillix
