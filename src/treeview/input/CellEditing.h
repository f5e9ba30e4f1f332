#pragma once

#include <memory>

#include <QTimer>

#include "treeview/input/GridEditLink.h"
#include "treeview/nodes/NodeStore.h"

namespace quillix {

// Starts, places and ends the in-place editor.
class CellEditing {
public:
    explicit CellEditing(TBaseTreeGrid& tree);

    // Focuses the node and edits the cell. Says whether an edit is running afterwards.
    bool EditNode(PGridNode node, TColumnIndex column);
    // These say whether no edit is running afterwards: the editor may refuse.
    bool EndEditNode();
    bool CancelEditNode();
    // Cancels even if the editor refuses, because its cell is going.
    void Abandon();

    bool IsEditing() const;
    PGridNode EditedNode() const { return link_ ? node_ : PGridNode{}; }
    TColumnIndex EditColumn() const { return column_; }
    // toEditable is only the default answer: OnEditing has the last word.
    bool CanEdit(PGridNode node, TColumnIndex column) const;

    // A second click on the focused cell starts an edit after a while, unless more input follows.
    void EditAfterDelay();
    void DropPendingEdit();
    void UpdateEditBounds();

private:
    void DoEdit(TColumnIndex column);
    void Finish();

    TBaseTreeGrid& tree_;
    std::shared_ptr<IGridEditLink> link_;
    NodeRef node_;
    TColumnIndex column_ = NoColumn;
    QTimer delay_;
};

}  // namespace quillix
