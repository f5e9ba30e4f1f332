#include "ui/main/RulesList.h"

#include <algorithm>

#include <QDrag>
#include <QDropEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QPainter>

#include "engine/rules/RuleRegistry.h"
#include "ui/HintLabel.h"
#include "ui/WindowHelpers.h"

namespace quillix {
namespace {

// The parameter text has no column.
enum SubItem { kTypeName, kStatement, kConfig };

constexpr int kDropMarkHeight = 2;

}  // namespace

RulesList::RulesList(const RuleRegistry& registry, QWidget* parent)
    : TUniListView(parent),
      registry_(registry),
      hint_(new HintLabel("StaticText_AddRules", Message::ClickToAddRule, viewport())) {
    setObjectName("ListView_Rules");
    setAccessibleName("Rules");
    SetCheckboxes(true);
    const int digit = fontMetrics().horizontalAdvance(u'0');
    AddColumn("*", 7 * digit);
    AddColumn("Rule", 12 * digit);
    AddColumn("Statement", 12 * digit);
    header()->setStretchLastSection(true);
    setDragEnabled(true);
    setAcceptDrops(true);
}

TRule* RulesList::GetRuleAt(int index) const {
    if (index < 0 || index >= Items().Count())
        return nullptr;
    const QStringList& row = Items()[index].SubItems();
    TRule* prototype = FindRuleByName(registry_.RulePrototypes(), row[kTypeName]);
    if (prototype)
        prototype->SetConfig(row[kConfig]);
    return prototype;
}

TRules RulesList::GetRules(bool onlyChecked) const {
    TRules rules;
    for (int index = 0; index < Items().Count(); ++index) {
        if (onlyChecked && !Items()[index].Checked())
            continue;
        if (const TRule* rule = GetRuleAt(index))
            rules.push_back(CloneRule(*rule));
    }
    return rules;
}

int RulesList::AddRuleItem(TRule& rule, int index) {
    TUniListItem& item = index < 0 ? Items().Add() : Items().Insert(index);
    item.SetSubItems({rule.Name(), rule.GetStatement(), rule.GetConfig()});
    item.SetChecked(true);
    return item.Index();
}

void RulesList::SetRules(const TRules& rules) {
    Items().Clear();
    for (const auto& rule : rules)
        AddRuleItem(*rule, -1);
    Changed();
}

void RulesList::AppendRule(TRule& rule) {
    SetItemIndex(AddRuleItem(rule, -1));
    Changed();
}

void RulesList::ReplaceSelected(TRule& rule) {
    if (const int index = ItemIndex(); index >= 0) {
        Items().Delete(index);
        SetItemIndex(AddRuleItem(rule, index));
        Changed();
    }
}

void RulesList::DuplicateSelected() {
    if (TRule* rule = GetRuleAt(ItemIndex())) {
        AddRuleItem(*rule, ItemIndex());
        Changed();
    }
}

void RulesList::RemoveSelected() {
    if (const int index = ItemIndex(); index >= 0) {
        Items().Delete(index);
        Changed();
    }
}

void RulesList::MoveSelectedTo(int index) {
    if (ItemIndex() >= 0 && index >= 0 && index < Items().Count()) {
        SetItemIndex(ListViewMoveItem(*this, ItemIndex(), index, true).Index());
        Changed();
    }
}

void RulesList::Changed() {
    hint_->SetHostEmpty(Items().Count() == 0);
    for (int index = 0; index < Items().Count(); ++index)
        Items()[index].SetCaption(QString::number(index + 1));
    emit RulesChanged();
}

// The view toggles a check box in here, for the mouse and for the space bar.
bool RulesList::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const auto check = [&] { return index.siblingAtColumn(0).data(Qt::CheckStateRole); };
    const QVariant before = check();
    const bool handled = TUniListView::edit(index, trigger, event);
    if (check() != before)
        emit CheckToggled();
    return handled;
}

// Reached by Tab, the list shows a selected rule: Return, Del and Ctrl+Up act on the selected
// rule, and the arrow keys alone cannot select the only one.
void RulesList::focusInEvent(QFocusEvent* event) {
    TUniListView::focusInEvent(event);
    const bool byKeyboard =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (byKeyboard && Selected() == nullptr && Items().Count() > 0)
        SetItemIndex(std::max(currentIndex().row(), 0));
}

void RulesList::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->pos());
    // Two quick clicks on a check box are no wish to edit.
    if (event->button() != Qt::LeftButton || index.column() == 0) {
        TUniListView::mouseDoubleClickEvent(event);
        return;
    }
    SetItemIndex(index.row());
    emit DoubleClicked();
}

void RulesList::startDrag(Qt::DropActions /*actions*/) {
    auto* data = new QMimeData;
    data->setData("application/x-quillix-rule", {});
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    const bool dropped = drag->exec(Qt::MoveAction) == Qt::MoveAction;
    const std::optional<int> index = dropIndex_;
    SetDropIndex(std::nullopt);
    // Only now, because the preview that follows may open a message box.
    if (dropped && index)
        emit DroppedAt(*index);
}

void RulesList::dragEnterEvent(QDragEnterEvent* event) {
    dragMoveEvent(event);
}

// What is refused here, such as files, is offered to the window.
void RulesList::dragMoveEvent(QDragMoveEvent* event) {
    event->setAccepted(event->source() == this);
    if (!event->isAccepted())
        return;
    const int y = event->position().toPoint().y();
    const QModelIndex row = indexAt(QPoint(0, y));
    SetDropIndex(row.isValid() ? row.row() : y < 0 ? 0 : Items().Count() - 1);
}

void RulesList::dragLeaveEvent(QDragLeaveEvent* /*event*/) {
    SetDropIndex(std::nullopt);
}

void RulesList::dropEvent(QDropEvent* event) {
    event->setAccepted(event->source() == this);
}

void RulesList::SetDropIndex(std::optional<int> index) {
    dropIndex_ = index;
    viewport()->update();
}

void RulesList::paintEvent(QPaintEvent* event) {
    TUniListView::paintEvent(event);
    if (!dropIndex_ || *dropIndex_ == ItemIndex())
        return;
    const QRect row = visualItemRect(&Items()[*dropIndex_]);
    const int top = *dropIndex_ < ItemIndex() ? row.top() : row.bottom() + 1 - kDropMarkHeight;
    QPainter(viewport()).fillRect(0, top, viewport()->width(), kDropMarkHeight, palette().text());
}

}  // namespace quillix
