#include "treeview/input/KeyboardInput.h"

#include <QKeyEvent>

#include "treeview/BaseTreeGrid.h"
#include "treeview/header/GridHeader.h"
#include "treeview/input/CellEditing.h"
#include "treeview/input/GridMenus.h"
#include "treeview/input/IncrementalSearch.h"
#include "treeview/input/RubberBand.h"
#include "treeview/nodes/GridChecks.h"
#include "treeview/nodes/GridExpansion.h"
#include "treeview/nodes/GridFocus.h"
#include "treeview/nodes/GridSelection.h"

namespace quillix {

bool KeyboardInput::KeyDown(const QKeyEvent& event) {
    int key = event.key();
    Qt::KeyboardModifiers shift = event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                                       Qt::AltModifier | Qt::MetaModifier);
    if (!Allows(tree_.OnKeyAction, key, shift))
        return true;
    if (tree_.Has(tsKeyCheckPending) && key != Qt::Key_Space)
        tree_.Checks().Release(nullptr);
    tree_.Editing().DropPendingEdit();

    // A running search has the first claim on every character.
    if (tree_.Has(tsIncrementalSearching) && Search(key, shift, event.text()))
        return true;
    return navigation_.Handle(key, shift) || Command(key, shift) ||
           Search(key, shift, event.text());
}

bool KeyboardInput::KeyUp(const QKeyEvent& event) {
    if (event.key() != Qt::Key_Space || event.isAutoRepeat() || !tree_.Has(tsKeyCheckPending))
        return false;
    tree_.Checks().Release(tree_.Focus().FocusedNode());
    return true;
}

bool KeyboardInput::Command(int key, Qt::KeyboardModifiers shift) {
    const GridFocus& focus = tree_.Focus();
    switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Minus:
    case Qt::Key_Asterisk:
    case Qt::Key_Slash: return Fold(key, shift);
    case Qt::Key_F1: return tree_.Menus().ShowHelp();
    case Qt::Key_F2:
        return !shift && focus.FocusedNode() &&
               tree_.Editing().EditNode(focus.FocusedNode(), focus.ColumnOrMain());
    case Qt::Key_A:
        if (shift == Qt::ControlModifier)
            tree_.Selection().SelectAll(true);
        return shift == Qt::ControlModifier;
    case Qt::Key_Escape: return Escape();
    case Qt::Key_Space: return PressCheck();
    default: return false;
    }
}

bool KeyboardInput::Fold(int key, Qt::KeyboardModifiers shift) {
    GridExpansion& expansion = tree_.Expansion();
    const bool open = key == Qt::Key_Plus || key == Qt::Key_Asterisk;
    const bool oneLevel = key == Qt::Key_Plus || key == Qt::Key_Minus;
    const PGridNode node = tree_.Focus().FocusedNode();
    if (oneLevel && shift == (Qt::ControlModifier | Qt::ShiftModifier))
        open ? expansion.FullExpand() : expansion.FullCollapse();
    else if (oneLevel && shift == Qt::ControlModifier)
        open ? tree_.Header().AutoFitColumns() : tree_.Header().RestoreColumns();
    else if (!node)
        return false;
    else if (oneLevel)
        expansion.SetExpanded(node, open);
    else
        open ? expansion.FullExpand(node) : expansion.FullCollapse(node);
    return true;
}

bool KeyboardInput::Escape() {
    if (!tree_.Band().IsMouseSelecting())
        return tree_.Editing().IsEditing() && tree_.Editing().CancelEditNode();
    tree_.Band().End();
    return true;
}

bool KeyboardInput::PressCheck() {
    const PGridNode node = tree_.Focus().FocusedNode();
    if (!tree_.Has(toCheckSupport) || !node || node->CheckType == ctNone)
        return false;
    tree_.Checks().Press(node, tsKeyCheckPending);
    return true;
}

bool KeyboardInput::Search(int key, Qt::KeyboardModifiers shift, const QString& text) {
    if (tree_.Behaviour().IncrementalSearch == isNone || (shift & ~Qt::ShiftModifier))
        return false;
    if (key == Qt::Key_Backspace) {
        tree_.Search().Backspace();
        return true;
    }
    if (text.isEmpty() || text.front().category() == QChar::Other_Control)
        return false;
    tree_.Search().Type(text);
    return true;
}

}  // namespace quillix
