#pragma once

#include <functional>
#include <memory>

#include <QIcon>
#include <QList>
#include <QTreeWidget>

#include "unicode/controls/Hints.h"

namespace quillix {

class TUniTreeView;

class TUniTreeNode : public QTreeWidgetItem {
public:
    explicit TUniTreeNode(TUniTreeView& owner);

    QString Text() const { return text(0); }
    void SetText(const QString& value) { setText(0, value); }

    // A node has a check box from the first time that it is set.
    bool Checked() const { return checkState(0) == Qt::Checked; }
    void SetChecked(bool checked) { setCheckState(0, checked ? Qt::Checked : Qt::Unchecked); }

    // Copies the text, the images and the data, but not the children.
    void Assign(const TUniTreeNode& source);

    // These give null where there is no such node.
    TUniTreeNode* Parent() const { return static_cast<TUniTreeNode*>(parent()); }
    TUniTreeNode* Item(int index) const { return static_cast<TUniTreeNode*>(child(index)); }
    TUniTreeNode* getFirstChild() const { return Item(0); }
    TUniTreeNode* getNextSibling() const;
    // Depth first: a node comes before its children.
    TUniTreeNode* GetNext() const;
    TUniTreeNode* GetNextVisible() const;

    int Count() const { return childCount(); }
    TUniTreeView& TreeView() const { return owner_; }

    QVariant data(int column, int role) const override;
    void setData(int column, int role, const QVariant& value) override;
    bool operator<(const QTreeWidgetItem& other) const override;

    // Indexes into the tree's Images.
    int ImageIndex = 0;
    int SelectedIndex = 0;
    int StateIndex = -1;
    int OverlayIndex = -1;
    // The owner's own; a stream keeps it only if it is a number.
    QVariant Data;

private:
    TUniTreeView& owner_;
};

// The nodes of a tree view, which owns them.
class TUniTreeNodes {
public:
    explicit TUniTreeNodes(TUniTreeView& owner) : owner_(owner) {}

    // Each appends a node: beside `sibling`, or below `parent`. Null stands for the top level.
    TUniTreeNode& Add(const TUniTreeNode* sibling, const QString& text);
    TUniTreeNode& AddChild(TUniTreeNode* parent, const QString& text);
    // Deletes the node and all below it.
    void Delete(TUniTreeNode& node);
    void Clear();
    void Assign(const TUniTreeNodes& source);

    TUniTreeNode* GetFirstNode() const;
    // Of every level, in the order of GetNext.
    QList<TUniTreeNode*> All() const;
    int Count() const { return static_cast<int>(All().size()); }
    TUniTreeNode* Item(int index) const { return All().value(index); }

private:
    TUniTreeView& owner_;
};

// A tree of one column, without a header.
class TUniTreeView : public WithHint<QTreeWidget> {
    Q_OBJECT

public:
    explicit TUniTreeView(QWidget* parent = nullptr);

    TUniTreeNodes& Items() { return items_; }
    const TUniTreeNodes& Items() const { return items_; }

    TUniTreeNode* GetNodeAt(int x, int y) const { return static_cast<TUniTreeNode*>(itemAt(x, y)); }
    TUniTreeNode* Selected() const;
    // Selects that node alone and scrolls to it; null selects nothing.
    void SetSelected(TUniTreeNode* node);

    // Texts can be edited in place unless the view is read-only, as it is at first.
    void SetReadOnly(bool readOnly);

    // Orders every level by OnCompare, or else by the texts.
    void AlphaSort() { sortItems(0, Qt::AscendingOrder); }

    QList<QIcon> Images;

    // Makes the nodes, for an owner that has a class of its own for them.
    std::function<std::unique_ptr<TUniTreeNode>(TUniTreeView&)> OnCreateNodeClass;
    std::function<void(TUniTreeNode&)> OnExpanding;
    std::function<void(TUniTreeNode&)> OnDeletion;
    std::function<int(const TUniTreeNode&, const TUniTreeNode&)> OnCompare;
    // May refuse to let the text be edited.
    std::function<bool(TUniTreeNode&)> OnEditing;
    // May change the text that the user typed.
    std::function<void(TUniTreeNode&, QString& text)> OnEdited;
    std::function<void(TUniTreeNode&)> OnCancelEdit;

protected:
    using WithHint::edit;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    TUniTreeNodes items_{*this};
};

}  // namespace quillix
