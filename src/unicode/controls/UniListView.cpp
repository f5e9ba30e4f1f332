#include "unicode/controls/UniListView.h"

#include <algorithm>

#include <QEvent>
#include <QHeaderView>
#include <QPainter>

#include "platform/Exception.h"
#include "unicode/controls/CanvasText.h"
#include "unicode/controls/ItemDelegate.h"
#include "unicode/runtime/WideStrings.h"

namespace quillix {
namespace {

constexpr int kCaptionMargin = 2;

}  // namespace

TUniListItem::TUniListItem(TUniListView& owner) : QTreeWidgetItem(UserType), owner_(owner) {
    setFlags(flags() | Qt::ItemIsEditable | Qt::ItemNeverHasChildren);
    SetChecked(false);
}

int TUniListItem::Index() const {
    return owner_.indexFromItem(this).row();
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
    ImageIndex = source.ImageIndex;
    StateIndex = source.StateIndex;
    OverlayIndex = source.OverlayIndex;
    Indent = source.Indent;
    SetSubItems(source.SubItems());
    SetChecked(source.Checked());
}

QVariant TUniListItem::data(int column, int role) const {
    if (owner_.OwnerData && treeWidget() && (role == Qt::DisplayRole || role == Qt::DecorationRole))
        return owner_.OwnerDataFetch(Index()).data(column, role);
    if (column == 0 && role == Qt::DecorationRole && ImageIndex >= 0)
        return owner_.Images.value(ImageIndex);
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

void TUniListItems::SetCount(int count) {
    while (Count() < count)
        Add();
    while (Count() > std::max(count, 0))
        Delete(Count() - 1);
}

TUniListItem& TUniListItems::operator[](int index) const {
    QTreeWidgetItem* item = owner_.topLevelItem(index);
    if (!item)
        throw EListError(QString("List index out of bounds (%1)").arg(index));
    return static_cast<TUniListItem&>(*item);
}

TUniListItem& TUniListItems::Insert(int index) {
    auto* item = owner_.OnCreateItemClass ? owner_.OnCreateItemClass(owner_).release()
                                          : new TUniListItem(owner_);
    owner_.insertTopLevelItem(std::clamp(index, 0, Count()), item);
    if (owner_.OnInsert)
        owner_.OnInsert(*item);
    return *item;
}

void TUniListItems::Delete(int index) {
    TUniListItem& item = (*this)[index];
    if (owner_.OnDeletion)
        owner_.OnDeletion(item);
    // Out of the view first: removing a row signals a selection change, whose handlers walk the
    // items and must not meet one that is half destroyed.
    owner_.takeTopLevelItem(index);
    delete &item;
}

void TUniListItems::Clear() {
    owner_.SetItemIndex(-1);
    SetCount(0);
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
    SetColumnCaption(column, caption);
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

const TUniListItem& TUniListView::OwnerDataFetch(int index) const {
    fetched_->SetCaption({});
    fetched_->SetSubItems({});
    fetched_->ImageIndex = -1;
    if (OnData)
        OnData(index, *fetched_);
    return *fetched_;
}

int TUniListView::OwnerDataFind(const QString& text, int startIndex) const {
    return OnDataFind ? OnDataFind(text, startIndex) : -1;
}

void TUniListView::DrawItem(QPainter& canvas, const TUniListItem& item, const QRect& rect) const {
    if (OnDrawItem) {
        OnDrawItem(canvas, item, rect);
        return;
    }
    canvas.fillRect(rect, palette().base());
    WideCanvasTextOut(canvas, rect.left() + kCaptionMargin, rect.top(), item.Caption());
}

void TUniListView::keyboardSearch(const QString& search) {
    if (!OwnerData)
        WithHint::keyboardSearch(search);
    else if (const int found = OwnerDataFind(search, ItemIndex() + 1); found >= 0)
        SetItemIndex(found);
}

void TUniListView::paintEvent(QPaintEvent* event) {
    if (OwnerData && OnDataHint && items_.Count() > 0) {
        const QModelIndex last = indexAt(viewport()->rect().bottomLeft());
        OnDataHint(indexAt({0, 0}).row(), last.isValid() ? last.row() : items_.Count() - 1);
    }
    WithHint::paintEvent(event);
}

void TUniListView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
    if (!OwnerDraw) {
        WithHint::drawRow(painter, option, index);
        return;
    }
    painter->save();
    DrawItem(*painter, items_[index.row()], option.rect);
    painter->restore();
}

void TUniListView::selectionChanged(const QItemSelection& selected,
                                    const QItemSelection& deselected) {
    WithHint::selectionChanged(selected, deselected);
    if (!OwnerData || !OnDataStateChange)
        return;
    for (const QItemSelectionRange& rows : deselected)
        OnDataStateChange(rows.top(), rows.bottom(), false);
    for (const QItemSelectionRange& rows : selected)
        OnDataStateChange(rows.top(), rows.bottom(), true);
}

// The keyboard works on the row, whichever cell was clicked last: only the first has a check box
// and an editor.
bool TUniListView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (OnEditing && index.isValid() && (editTriggers() & trigger) &&
        !OnEditing(items_[index.row()]))
        trigger = NoEditTriggers;
    if (index.column() == 0 || (event && event->type() == QEvent::KeyPress))
        return WithHint::edit(index.siblingAtColumn(0), trigger, event);
    return false;
}

}  // namespace quillix
