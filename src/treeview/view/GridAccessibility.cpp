#include "treeview/view/GridAccessibility.h"

#include <algorithm>
#include <vector>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QStringList>

#include "treeview/TreeGrid.h"

// A row's interface stands for a place on the page, not for a node. So there are never more of them
// than fit on the screen, and none can outlive its node.

namespace quillix {
namespace {

std::vector<PGridNode> RowsOnPage(TBaseTreeGrid& tree) {
    // The walk initialises nodes, and OnInitNode may delete some.
    const WalkScope walk;
    std::vector<PGridNode> nodes;
    RowPosition row = tree.Cells().GetNodeAt({0, 0});
    while (row.node && row.top < tree.viewport()->height()) {
        nodes.push_back(row.node);
        row.top += row.node->NodeHeight;
        row.node = tree.Walk().GetNextVisible(row.node);
    }
    std::erase_if(nodes, NodeStore::Gone);
    return nodes;
}

int PlaceOnPage(TBaseTreeGrid& tree, PGridNode node) {
    const std::vector<PGridNode> nodes = RowsOnPage(tree);
    const auto found = std::find(nodes.begin(), nodes.end(), node);
    return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
}

class AccessibleRow : public QAccessibleInterface {
public:
    AccessibleRow(TBaseTreeGrid& tree, int place) : tree_(&tree), place_(place) {}

    bool isValid() const override { return Node() != nullptr; }
    QObject* object() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::TreeItem; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(tree_);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override {
        auto* const strings = qobject_cast<TStringTreeGrid*>(tree_);
        const PGridNode node = Node();
        if (kind != QAccessible::Name || !strings || !node)
            return {};
        if (!tree_->Header().UseColumns())
            return strings->Text(node, NoColumn);
        // The handler that gives a cell its text may delete the node, which ends the name.
        const WalkScope walk;
        QStringList cells;
        for (const TTreeGridColumn* column : tree_->Header().Columns().GetVisibleColumns()) {
            cells << strings->Text(node, column->Index());
            if (NodeStore::Gone(node))
                return {};
        }
        cells.removeAll(QString());
        return cells.join(QStringLiteral(", "));
    }

    QRect rect() const override {
        const PGridNode node = Node();
        if (!node)
            return {};
        return tree_->Cells()
            .GetDisplayRect(node, NoColumn, false)
            .translated(tree_->viewport()->mapToGlobal(QPoint()));
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        const PGridNode node = Node();
        state.invalid = !node;
        if (!node)
            return state;
        state.disabled = node->Has(vsDisabled);
        state.focusable = true;
        state.focused = tree_->hasFocus() && node == tree_->Focus().FocusedNode();
        state.selectable = !state.disabled;
        state.selected = node->Has(vsSelected);
        state.expandable = node->Has(vsHasChildren);
        state.expanded = node->Has(vsExpanded);
        state.collapsed = state.expandable && !state.expanded;
        state.checkable = node->CheckType != ctNone;
        state.checked = Unpressed(node->CheckState) == csCheckedNormal;
        state.checkStateMixed = Unpressed(node->CheckState) == csMixedNormal;
        return state;
    }

private:
    PGridNode Node() const {
        const std::vector<PGridNode> nodes = tree_ ? RowsOnPage(*tree_) : std::vector<PGridNode>();
        return place_ < std::ssize(nodes) ? nodes[place_] : nullptr;
    }

    QPointer<TBaseTreeGrid> tree_;
    int place_;
};

class AccessibleTree : public QAccessibleWidget {
public:
    explicit AccessibleTree(TBaseTreeGrid& tree) : QAccessibleWidget(&tree, QAccessible::Tree) {}
    ~AccessibleTree() override {
        for (const QAccessible::Id row : rows_)
            QAccessible::deleteAccessibleInterface(row);
    }

    int childCount() const override {
        return Tree() ? static_cast<int>(RowsOnPage(*Tree()).size()) : 0;
    }

    QAccessibleInterface* child(int place) const override {
        if (place < 0 || place >= childCount())
            return nullptr;
        // Qt's cache owns what is registered with it.
        for (int next = static_cast<int>(rows_.size()); next <= place; ++next)
            rows_.push_back(
                QAccessible::registerAccessibleInterface(new AccessibleRow(*Tree(), next)));
        return QAccessible::accessibleInterface(rows_[place]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto found = std::find_if(rows_.begin(), rows_.end(), [child](QAccessible::Id row) {
            return QAccessible::accessibleInterface(row) == child;
        });
        return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
    }

    QAccessibleInterface* focusChild() const override {
        return Tree() ? child(PlaceOnPage(*Tree(), Tree()->Focus().FocusedNode())) : nullptr;
    }

private:
    // Null while the widget under the tree is being destroyed.
    TBaseTreeGrid* Tree() const { return qobject_cast<TBaseTreeGrid*>(object()); }

    mutable std::vector<QAccessible::Id> rows_;
};

QAccessibleInterface* MakeInterface(const QString&, QObject* object) {
    auto* const tree = qobject_cast<TBaseTreeGrid*>(object);
    return tree ? new AccessibleTree(*tree) : nullptr;
}

}  // namespace

void InstallGridAccessibility() {
    QAccessible::installFactory(MakeInterface);
}

void AnnounceFocusedRow(TBaseTreeGrid& tree) {
    if (!QAccessible::isActive() || !tree.hasFocus())
        return;
    QAccessibleEvent event(&tree, QAccessible::Focus);
    event.setChild(PlaceOnPage(tree, tree.Focus().FocusedNode()));
    QAccessible::updateAccessibility(&event);
}

}  // namespace quillix
