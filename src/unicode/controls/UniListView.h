#pragma once

#include <functional>
#include <memory>

#include <QStringList>
#include <QTreeWidget>

#include "unicode/controls/Hints.h"

class QPainter;

namespace quillix {

class TUniListView;

// A row. The caption fills the first column and the sub-items the others; an item may have more
// sub-items than there are columns, or fewer.
class TUniListItem : public QTreeWidgetItem {
public:
    explicit TUniListItem(TUniListView& owner);

    int Index() const;

    QString Caption() const { return text(0); }
    void SetCaption(const QString& caption) { setText(0, caption); }

    const QStringList& SubItems() const { return subItems_; }
    void SetSubItems(const QStringList& subItems);

    bool Checked() const { return checkState(0) == Qt::Checked; }
    void SetChecked(bool checked);

    bool Selected() const { return isSelected(); }
    void SetSelected(bool selected) { setSelected(selected); }
    bool Focused() const;
    // Takes the focus, and leaves the selection alone.
    void Focus();

    // Copies the texts, the data, the images and the check; not the selection or the focus.
    void Assign(const TUniListItem& source);

    QVariant data(int column, int role) const override;
    void setData(int column, int role, const QVariant& value) override;
    bool operator<(const QTreeWidgetItem& other) const override;

    QVariant Data;
    // Indexes into the view's Images; -1 is none.
    int ImageIndex = -1;
    int StateIndex = -1;
    int OverlayIndex = -1;
    int Indent = 0;

private:
    TUniListView& owner_;
    QStringList subItems_;
};

// The rows of a list view, which owns them.
class TUniListItems {
public:
    explicit TUniListItems(TUniListView& owner) : owner_(owner) {}

    int Count() const;
    // Adds empty items, or deletes from the end.
    void SetCount(int count);
    // Throws EListError outside the list.
    TUniListItem& operator[](int index) const;

    TUniListItem& Add() { return Insert(Count()); }
    // A new empty item before `index`; an index beyond the end appends.
    TUniListItem& Insert(int index);
    void Delete(int index);
    void Clear();

    // The view is not painted between these. They nest.
    void BeginUpdate();
    void EndUpdate();

private:
    TUniListView& owner_;
    int updateCount_ = 0;
};

// A flat list with column headers, in which whole rows are selected.
//
// With OwnerData the items only stand for rows, and OnData gives the texts whenever they are
// needed.
class TUniListView : public WithHint<QTreeWidget> {
    Q_OBJECT

public:
    explicit TUniListView(QWidget* parent = nullptr);

    void AddColumn(const QString& caption, int width);
    void SetColumnCaption(int column, const QString& text) { headerItem()->setText(column, text); }

    TUniListItems& Items() { return items_; }
    const TUniListItems& Items() const { return items_; }
    TUniListItem& AddItem(const QString& caption, const QVariant& data = {});

    // The first selected item and its index: null and -1 when there is none.
    TUniListItem* Selected() const;
    int ItemIndex() const;
    // Selects and focuses that item alone; -1 selects nothing.
    void SetItemIndex(int index);
    // Adds the caption and data of each selected item to `destination`.
    void CopySelection(TUniListView& destination) const;

    bool Checkboxes() const { return checkboxes_; }
    void SetCheckboxes(bool checkboxes);

    // Captions can be edited in place unless the view is read-only, as it is at first.
    void SetReadOnly(bool readOnly);

    // Orders the items by OnCompare, or else by their captions.
    void AlphaSort() { sortItems(0, Qt::AscendingOrder); }

    // The row as OnData describes it, good until the next call.
    const TUniListItem& OwnerDataFetch(int index) const;
    // The row that OnDataFind names, or -1.
    int OwnerDataFind(const QString& text, int startIndex) const;
    // Leaves the row to OnDrawItem, or else draws its caption.
    void DrawItem(QPainter& canvas, const TUniListItem& item, const QRect& rect) const;

    void keyboardSearch(const QString& search) override;

    QList<QIcon> Images;
    bool OwnerData = false;
    bool OwnerDraw = false;

    // Makes the items, for an owner that has a class of its own for them.
    std::function<std::unique_ptr<TUniListItem>(TUniListView&)> OnCreateItemClass;
    std::function<void(TUniListItem&)> OnInsert;
    std::function<void(TUniListItem&)> OnDeletion;
    std::function<int(const TUniListItem&, const TUniListItem&)> OnCompare;
    // May refuse to let the caption be edited.
    std::function<bool(TUniListItem&)> OnEditing;
    // May change the caption that the user typed.
    std::function<void(TUniListItem&, QString& caption)> OnEdited;

    // Fills in an empty item for the row.
    std::function<void(int index, TUniListItem&)> OnData;
    // The row for what the user has typed, or -1.
    std::function<int(const QString& text, int startIndex)> OnDataFind;
    // These rows are about to be painted.
    std::function<void(int first, int last)> OnDataHint;
    std::function<void(int first, int last, bool selected)> OnDataStateChange;
    std::function<void(QPainter&, const TUniListItem&, const QRect&)> OnDrawItem;

protected:
    void paintEvent(QPaintEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    using WithHint::edit;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    TUniListItems items_{*this};
    const std::unique_ptr<TUniListItem> fetched_ = std::make_unique<TUniListItem>(*this);
    int namedColumns_ = 0;
    bool checkboxes_ = false;
};

}  // namespace quillix
