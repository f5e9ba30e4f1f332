#include "unicode/controls/UniListView.h"

#include <algorithm>

#include <QEvent>
#include <QHeaderView>

#include "platform/Exception.h"
#include "unicode/controls/ItemDelegate.h"
#include "unicode/runtime/WideStrings.h"

namespace quillix {

TUniListItem::TUniListItem(TUniListView& owner) : QTreeWidgetItem(UserType), owner_(owner) {
    setFlags(flags() | Qt::ItemIsEditable | Qt::ItemNeverHasChildren);
    SetChecked(false);
}

int TUniListItem::Index() const {
    return owner_.invisibleRootItem()->indexOfChild(const_cast<TUniListItem*>(this));
}

void TUniListItem::SetSubItems(const QStringList& subItems) {
    subItems_ = subItems;
    emitDataChanged();
}

void TUniListItem::SetChecked(bool checked) {
    setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

bool TUniListItem::Focused() const {
    return owner_.currentItem() == this;
}

void TUniListItem::Focus() {
    owner_.setCurrentItem(this, 0, QItemSelectionModel::NoUpdate);
}

void TUniListItem::Assign(const TUniListItem& source) {
    SetCaption(source.Caption());
    Data = source.Data;
    setData(0, Qt::DecorationRole, source.data(0, Qt::DecorationRole));
    SetSubItems(source.SubItems());
    SetChecked(source.Checked());
}

QVariant TUniListItem::data(int column, int role) const {
    if (column > 0 && role == Qt::DisplayRole)
        return subItems_.value(column - 1);
    if (role == Qt::CheckStateRole && !owner_.Checkboxes())
        return {};
    return QTreeWidgetItem::data(column, role);
}

void TUniListItem::setData(int column, int role, const QVariant& value) {
    if (role != Qt::EditRole || !owner_.OnEdited) {
        QTreeWidgetItem::setData(column, role, value);
        return;
    }
    QString caption = value.toString();
    owner_.OnEdited(*this, caption);
    SetCaption(caption);
}

bool TUniListItem::operator<(const QTreeWidgetItem& other) const {
    const auto& item = static_cast<const TUniListItem&>(other);
    if (owner_.OnCompare)
        return owner_.OnCompare(*this, item) < 0;
    return WideCompareStr(Caption(), item.Caption()) < 0;
}

int TUniListItems::Count() const {
    return owner_.topLevelItemCount();
}

TUniListItem& TUniListItems::operator[](int index) const {
    QTreeWidgetItem* item = owner_.topLevelItem(index);
    if (!item)
        throw EListError(QString("List index out of bounds (%1)").arg(index));
    return static_cast<TUniListItem&>(*item);
}

TUniListItem& TUniListItems::Insert(int index) {
    auto* item = new TUniListItem(owner_);
    owner_.insertTopLevelItem(std::clamp(index, 0, Count()), item);
    if (owner_.OnInsert)
        owner_.OnInsert(*item);
    return *item;
}

void TUniListItems::Delete(int index) {
    TUniListItem& item = (*this)[index];
    if (owner_.OnDeletion)
        owner_.OnDeletion(item);
    delete &item;
}

void TUniListItems::Clear() {
    owner_.SetItemIndex(-1);
    while (Count() > 0)
        Delete(Count() - 1);
}

void TUniListItems::BeginUpdate() {
    if (updateCount_++ == 0)
        owner_.setUpdatesEnabled(false);
}

void TUniListItems::EndUpdate() {
    if (--updateCount_ == 0)
        owner_.setUpdatesEnabled(true);
}

TUniListView::TUniListView(QWidget* parent) : WithHint(parent) {
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setItemDelegate(new ItemDelegate(this));
    setAllColumnsShowFocus(true);
    header()->setSectionsMovable(false);
    SetReadOnly(true);
}

void TUniListView::AddColumn(const QString& caption, int width) {
    const int column = namedColumns_++;
    headerItem()->setText(column, caption);
    setColumnWidth(column, width);
}

TUniListItem& TUniListView::AddItem(const QString& caption, const QVariant& data) {
    TUniListItem& item = items_.Add();
    item.SetCaption(caption);
    item.Data = data;
    return item;
}

TUniListItem* TUniListView::Selected() const {
    const int index = ItemIndex();
    return index < 0 ? nullptr : &items_[index];
}

int TUniListView::ItemIndex() const {
    for (int i = 0; i < items_.Count(); ++i) {
        if (items_[i].Selected())
            return i;
    }
    return -1;
}

void TUniListView::SetItemIndex(int index) {
    setCurrentItem(topLevelItem(index), 0,
                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TUniListView::CopySelection(TUniListView& destination) const {
    for (int i = 0, count = items_.Count(); i < count; ++i) {
        if (items_[i].Selected())
            destination.AddItem(items_[i].Caption(), items_[i].Data);
    }
}

void TUniListView::SetCheckboxes(bool checkboxes) {
    checkboxes_ = checkboxes;
    viewport()->update();
}

void TUniListView::SetReadOnly(bool readOnly) {
    setEditTriggers(readOnly ? NoEditTriggers : SelectedClicked | EditKeyPressed);
}

// The keyboard works on the row, whichever cell was clicked last: only the first has a check box
// and an editor.
bool TUniListView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (index.column() == 0 || (event && event->type() == QEvent::KeyPress))
        return WithHint::edit(index.siblingAtColumn(0), trigger, event);
    return false;
}

}  // namespace quillix
