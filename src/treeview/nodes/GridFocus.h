#pragma once

#include "treeview/nodes/NodeStore.h"

namespace quillix {

// The cell that the keyboard acts on. OnFocusChanging may refuse any move.
class GridFocus {
public:
    explicit GridFocus(TBaseTreeGrid& tree);

    PGridNode FocusedNode() const { return node_; }
    TColumnIndex FocusedColumn() const { return column_; }
    // The main column stands in until a column has been given the focus.
    TColumnIndex ColumnOrMain() const;
    void SetFocusedNode(PGridNode node);
    void SetFocusedColumn(TColumnIndex column);

    bool MayMoveTo(PGridNode node, TColumnIndex column) const;
    // Makes a move that MayMoveTo has allowed.
    void MoveTo(PGridNode node, TColumnIndex column);
    // The focused node is being deleted: OnFocusChanging is asked, but cannot keep it.
    void Abandon();
    void ScrollToFocus(bool horizontally);

    // Puts the focus in a column that is shown, if it is not. Nobody is asked or told.
    void EnsureVisibleColumn();
    // Without toExtendedFocus only the main column can have the focus.
    void ColumnsChanged();

private:
    void AutoExpand(PGridNode previous);

    TBaseTreeGrid& tree_;
    NodeRef node_;
    TColumnIndex column_ = NoColumn;
};

}  // namespace quillix
