#pragma once

#include <optional>

#include "engine/rules/Rule.h"
#include "unicode/controls/UniListView.h"

namespace quillix {

class HintLabel;
class RuleRegistry;

// The user's rules. A row holds a rule's type and parameter text, and rule objects are made from
// the rows when they are needed. Only checked rules take part in a preview.
class RulesList : public TUniListView {
    Q_OBJECT

public:
    RulesList(const RuleRegistry& registry, QWidget* parent);

    HintLabel& HintText() const { return *hint_; }

    // The prototype of the row's type, loaded with the row's parameters; null without such a row.
    TRule* GetRuleAt(int index) const;
    TRules GetRules(bool onlyChecked) const;

    // Each of these ends in RulesChanged, unless it needs a selected row and there is none.
    void SetRules(const TRules& rules);
    void ClearRules() { SetRules({}); }
    void AppendRule(TRule& rule);
    void ReplaceSelected(TRule& rule);
    void DuplicateSelected();
    void RemoveSelected();
    void MoveSelectedTo(int index);
    void MoveUp() { MoveSelectedTo(ItemIndex() - 1); }
    void MoveDown() { MoveSelectedTo(ItemIndex() + 1); }

signals:
    void RulesChanged();
    // What the user did in the list itself, for the window to make a command of.
    void CheckToggled();
    void DroppedAt(int index);
    void DoubleClicked();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    int AddRuleItem(TRule& rule, int index);
    void Changed();
    void SetDropIndex(std::optional<int> index);

    const RuleRegistry& registry_;
    HintLabel* hint_;
    // Where the dragged rule would go.
    std::optional<int> dropIndex_;
};

}  // namespace quillix
