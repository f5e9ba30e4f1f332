#include "treeview/clipboard/GridClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "treeview/GridError.h"
#include "treeview/clipboard/GridDataExchange.h"
#include "treeview/clipboard/GridDataObject.h"
#include "treeview/nodes/ChangeNotifier.h"
#include "treeview/nodes/GridFocus.h"
#include "treeview/nodes/GridSelection.h"
#include "treeview/nodes/GridStructure.h"
#include "treeview/nodes/NodeStore.h"
#include "treeview/nodes/NodeWalker.h"
#include "treeview/view/Repainter.h"

namespace quillix {
namespace {

constexpr int kClipboardHelpContext = 2007;

}  // namespace

void GridClipboard::CopyToClipboard() {
    Offer(tsCopyPending);
}

void GridClipboard::CutToClipboard() {
    if (!tree_.Has(toReadOnly))
        Offer(tsCutPending);
}

void GridClipboard::Offer(TTreeGridState pending) {
    if (tree_.Selection().SelectionCount() == 0)
        return;
    LetGo();
    CancelCutOrCopy();

    // The marks come first: whoever watches the clipboard may ask for the data at once.
    for (PGridNode node : tree_.Walk().GetSortedSelection(false))
        node->States.Set(vsCutOrCopy, !node->Has(vsDisabled));
    tree_.DoStateChange({pending});
    tree_.Repaints().Invalidate();

    offered_ = new TGridDataObject(tree_, true);
    replaced_ = QObject::connect(offered_, &QObject::destroyed, &tree_, [this] {
        if (!tree_.Has(tsClipboardFlushing))
            CancelCutOrCopy();
    });
    QGuiApplication::clipboard()->setMimeData(offered_);
}

bool GridClipboard::PasteFromClipboard() {
    if (tree_.Has(toReadOnly))
        return false;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        RaiseGridError(QStringLiteral("Clipboard operation failed."), kClipboardHelpContext);
    const QMimeData* data = clipboard->mimeData();
    if (!data)
        return false;

    TBaseTreeGrid* source = GetTreeFromDataObject(data);
    const bool cut = source && source->Has(tsCutPending);
    const bool pasted = tree_.Exchange().ProcessOLEData(source, *data, tree_.Focus().FocusedNode(),
                                                        tree_.Behaviour().DefaultPasteMode, cut);
    // A move takes each node away as it arrives. What is still marked was refused, and stays.
    if (pasted && cut)
        source->Clipboard().CancelCutOrCopy();
    return pasted;
}

void GridClipboard::CancelCutOrCopy() {
    if (!Pending())
        return;
    for (PGridNode node = tree_.Nodes().Root(); node; node = NextInPreOrder(node))
        node->States.Exclude(vsCutOrCopy);
    tree_.DoStateChange({}, {tsCopyPending, tsCutPending});
    tree_.Repaints().Invalidate();
}

void GridClipboard::FinishCutOrCopy() {
    if (!tree_.Has(tsCutPending))
        return;
    InUpdate(tree_, [&] {
        // OnFreeNode may delete nodes that are further down the list.
        const WalkScope walk;
        for (PGridNode node : tree_.Walk().GetSortedCutCopySet(true)) {
            if (!NodeStore::Gone(node))
                tree_.Structure().DeleteNode(node);
        }
        CancelCutOrCopy();
    });
}

void GridClipboard::Withdraw() {
    if (!Pending())
        return;
    const bool onClipboard = !offered_.isNull();
    LetGo();
    CancelCutOrCopy();
    if (onClipboard)
        QGuiApplication::clipboard()->clear();
}

bool GridClipboard::Pending() const {
    return tree_.TreeStates().HasAny({tsCopyPending, tsCutPending});
}

void GridClipboard::LetGo() {
    QObject::disconnect(replaced_);
    offered_.clear();
}

}  // namespace quillix
