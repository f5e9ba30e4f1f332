#include "unicode/controls/UniTreeView.h"

#include <QTreeWidgetItemIterator>

#include "unicode/controls/ItemDelegate.h"
#include "unicode/runtime/WideStrings.h"

namespace quillix {
namespace {

void CopyBranch(const TUniTreeNode& source, TUniTreeNodes& nodes, TUniTreeNode* parent) {
    TUniTreeNode& copy = nodes.AddChild(parent, {});
    copy.Assign(source);
    for (int i = 0; i < source.Count(); ++i)
        CopyBranch(*source.Item(i), nodes, &copy);
}

}  // namespace

TUniTreeNode::TUniTreeNode(TUniTreeView& owner) : QTreeWidgetItem(UserType), owner_(owner) {
    setFlags(flags() | Qt::ItemIsEditable);
}

void TUniTreeNode::Assign(const TUniTreeNode& source) {
    ImageIndex = source.ImageIndex;
    SelectedIndex = source.SelectedIndex;
    StateIndex = source.StateIndex;
    OverlayIndex = source.OverlayIndex;
    Data = source.Data;
    SetText(source.Text());
}

TUniTreeNode* TUniTreeNode::getNextSibling() const {
    const QTreeWidgetItem* above = parent() ? parent() : owner_.invisibleRootItem();
    const int index = above->indexOfChild(const_cast<TUniTreeNode*>(this));
    return static_cast<TUniTreeNode*>(above->child(index + 1));
}

TUniTreeNode* TUniTreeNode::GetNext() const {
    TUniTreeNode* next = getFirstChild();
    for (const TUniTreeNode* node = this; node && !next; node = node->Parent())
        next = node->getNextSibling();
    return next;
}

TUniTreeNode* TUniTreeNode::GetNextVisible() const {
    return static_cast<TUniTreeNode*>(owner_.itemBelow(this));
}

QVariant TUniTreeNode::data(int column, int role) const {
    if (role != Qt::DecorationRole)
        return QTreeWidgetItem::data(column, role);
    const QIcon image = owner_.Images.value(isSelected() ? SelectedIndex : ImageIndex);
    return image.isNull() ? QVariant() : QVariant(image);
}

void TUniTreeNode::setData(int column, int role, const QVariant& value) {
    if (role != Qt::EditRole || !owner_.OnEdited) {
        QTreeWidgetItem::setData(column, role, value);
        return;
    }
    QString typed = value.toString();
    owner_.OnEdited(*this, typed);
    SetText(typed);
}

bool TUniTreeNode::operator<(const QTreeWidgetItem& other) const {
    const auto& node = static_cast<const TUniTreeNode&>(other);
    if (owner_.OnCompare)
        return owner_.OnCompare(*this, node) < 0;
    return WideCompareStr(Text(), node.Text()) < 0;
}

TUniTreeNode& TUniTreeNodes::Add(const TUniTreeNode* sibling, const QString& text) {
    return AddChild(sibling ? sibling->Parent() : nullptr, text);
}

TUniTreeNode& TUniTreeNodes::AddChild(TUniTreeNode* parent, const QString& text) {
    auto* node = owner_.OnCreateNodeClass ? owner_.OnCreateNodeClass(owner_).release()
                                          : new TUniTreeNode(owner_);
    node->SetText(text);
    (parent ? parent : owner_.invisibleRootItem())->addChild(node);
    return *node;
}

void TUniTreeNodes::Delete(TUniTreeNode& node) {
    while (node.Count() > 0)
        Delete(*node.Item(node.Count() - 1));
    if (owner_.OnDeletion)
        owner_.OnDeletion(node);
    // Out of the view first, so that the handlers of the selection change that this causes never
    // meet a half destroyed node.
    QTreeWidgetItem* parent = node.parent() ? node.parent() : owner_.invisibleRootItem();
    parent->removeChild(&node);
    delete &node;
}

void TUniTreeNodes::Clear() {
    if (owner_.OnDeletion) {
        for (TUniTreeNode* node : All())
            owner_.OnDeletion(*node);
    }
    owner_.clear();
}

void TUniTreeNodes::Assign(const TUniTreeNodes& source) {
    if (&source == this)
        return;
    Clear();
    for (const TUniTreeNode* node = source.GetFirstNode(); node; node = node->getNextSibling())
        CopyBranch(*node, *this, nullptr);
}

TUniTreeNode* TUniTreeNodes::GetFirstNode() const {
    return static_cast<TUniTreeNode*>(owner_.topLevelItem(0));
}

QList<TUniTreeNode*> TUniTreeNodes::All() const {
    QList<TUniTreeNode*> nodes;
    for (QTreeWidgetItemIterator it(&owner_); *it; ++it)
        nodes << static_cast<TUniTreeNode*>(*it);
    return nodes;
}

TUniTreeView::TUniTreeView(QWidget* parent) : WithHint(parent) {
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setItemDelegate(new ItemDelegate(this));
    SetReadOnly(true);
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (OnExpanding)
            OnExpanding(static_cast<TUniTreeNode&>(*item));
    });
}

TUniTreeNode* TUniTreeView::Selected() const {
    QTreeWidgetItem* current = currentItem();
    return static_cast<TUniTreeNode*>(current && current->isSelected() ? current
                                                                       : selectedItems().value(0));
}

void TUniTreeView::SetSelected(TUniTreeNode* node) {
    setCurrentItem(node, 0, QItemSelectionModel::ClearAndSelect);
    scrollToItem(node);
}

void TUniTreeView::SetReadOnly(bool readOnly) {
    setEditTriggers(readOnly ? NoEditTriggers : SelectedClicked | EditKeyPressed);
}

bool TUniTreeView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    auto* node = static_cast<TUniTreeNode*>(itemFromIndex(index));
    if (OnEditing && node && (editTriggers() & trigger) && !OnEditing(*node))
        trigger = NoEditTriggers;
    return WithHint::edit(index, trigger, event);
}

void TUniTreeView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    WithHint::closeEditor(editor, hint);
    if (hint == QAbstractItemDelegate::RevertModelCache && OnCancelEdit && currentItem())
        OnCancelEdit(static_cast<TUniTreeNode&>(*currentItem()));
}

}  // namespace quillix
