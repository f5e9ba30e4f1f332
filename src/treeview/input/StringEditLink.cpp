#include "treeview/input/StringEditLink.h"

#include <algorithm>

#include <QCoreApplication>

#include "treeview/StringTreeGrid.h"
#include "treeview/input/CellEditing.h"
#include "treeview/input/GridEdit.h"
#include "treeview/nodes/NodeStore.h"
#include "treeview/view/CellLayout.h"

namespace quillix {
namespace {

constexpr int kMinWidth = 30;

}  // namespace

TStringEditLink::TStringEditLink() = default;

// The editor may be in the middle of the key press that ended the edit.
TStringEditLink::~TStringEditLink() {
    if (!edit_)
        return;
    edit_->disconnect();
    Close();
    edit_->deleteLater();
}

TGridEdit* TStringEditLink::Edit() const {
    return edit_;
}

bool TStringEditLink::Running() const {
    return edit_ && !stopped_;
}

bool TStringEditLink::PrepareEdit(TBaseTreeGrid& tree, PGridNode node, TColumnIndex column) {
    auto* const strings = qobject_cast<TStringTreeGrid*>(&tree);
    if (!strings || edit_)
        return false;
    tree_ = strings;
    node_ = node;
    column_ = column;
    fitsText_ = !node->Has(vsMultiline) && !tree.Has(toGridExtensions);
    // The handlers that give the cell its image and text may delete the node.
    const WalkScope walk;
    const CellGeometry cell = tree.Cells().Geometry(node, column);
    alignment_ = cell.alignment;

    const GridTextInfo info = tree_->GetTextInfo(node, column);
    if (NodeStore::Gone(node))
        return false;
    edit_ = new TGridEdit(tree.viewport(), node->Has(vsMultiline), info.text);
    edit_->setFont(info.font);
    edit_->setLayoutDirection(cell.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    edit_->PlaceText(
        tree.Appearance().TextMargin,
        Qt::AlignAbsolute | (alignment_ == taRightJustify ? Qt::AlignRight : Qt::AlignLeft));
    Connect();
    return true;
}

void TStringEditLink::Connect() {
    CellEditing& editing = tree_->Editing();
    QObject::connect(edit_, &TGridEdit::Accepted, [&editing] { editing.EndEditNode(); });
    QObject::connect(edit_, &TGridEdit::Rejected, [&editing] { editing.CancelEditNode(); });
    QObject::connect(edit_, &TGridEdit::FocusLost, [this, &editing] {
        if (Running())
            tree_->Has(toAutoAcceptEditChange) ? editing.EndEditNode() : editing.CancelEditNode();
    });
    QObject::connect(edit_, &TGridEdit::TextEdited, [&editing] { editing.UpdateEditBounds(); });
}

bool TStringEditLink::BeginEdit() {
    if (!Running())
        return false;
    edit_->show();
    edit_->SelectAll();
    edit_->setFocus();
    return true;
}

bool TStringEditLink::EndEdit() {
    if (!Running())
        return false;
    stopped_ = true;
    try {
        if (edit_->Modified())
            tree_->SetText(node_, column_, edit_->Text());
    } catch (...) {
        stopped_ = false;
        throw;
    }
    Close();
    return true;
}

bool TStringEditLink::CancelEdit() {
    if (!Running())
        return false;
    stopped_ = true;
    Close();
    // When it is not the tree that asked, the tree still has to learn that the edit is over.
    tree_->Editing().Abandon();
    return true;
}

void TStringEditLink::Close() {
    if (edit_->hasFocus())
        tree_->setFocus();
    edit_->hide();
}

QRect TStringEditLink::GetBounds() const {
    return edit_ ? edit_->geometry() : QRect();
}

void TStringEditLink::ProcessMessage(QEvent& event) {
    if (edit_)
        QCoreApplication::sendEvent(edit_->focusProxy(), &event);
}

void TStringEditLink::SetBounds(QRect bounds) {
    if (!Running())
        return;
    // A cell that is scrolled partly out of view is edited where it shows.
    bounds.setLeft(std::max(bounds.left(), 0));
    int width = bounds.width();
    if (fitsText_ && edit_->Modified()) {
        width = edit_->fontMetrics().horizontalAdvance(edit_->Text()) +
                2 * tree_->Appearance().TextMargin;
    }
    width = std::max(width, kMinWidth);
    if (alignment_ == taRightJustify)
        bounds.setLeft(std::max(bounds.right() + 1 - width, 0));
    else
        bounds.setWidth(width);
    bounds.setRight(std::min(bounds.right(), tree_->viewport()->width() - 1));
    edit_->setGeometry(bounds);
}

}  // namespace quillix
