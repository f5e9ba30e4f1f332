#include "treeview/TestGrid.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTest>

namespace quillix::test {
namespace {

QString OutlineBelow(const TestGrid& grid, const TGridNode* parent) {
    QStringList parts;
    for (const TGridNode* node = parent->FirstChild; node; node = node->NextSibling) {
        parts << grid.NameOf(node);
        if (node->FirstChild)
            parts.last() += '(' + OutlineBelow(grid, node) + ')';
    }
    return parts.join(' ');
}

struct Census {
    std::vector<RowPosition> rows;
    int height = 0;
    int selected = 0;
};

void CheckSubtree(PGridNode parent, bool shown, Census& census) {
    std::uint32_t index = 0;
    std::uint32_t count = 1;
    std::uint32_t height = parent->NodeHeight;
    PGridNode previous = nullptr;
    for (PGridNode node = parent->FirstChild; node; previous = node, node = node->NextSibling) {
        ASSERT_EQ(node->Parent, parent);
        ASSERT_EQ(node->PrevSibling, previous);
        ASSERT_EQ(node->Index(), index++);
        const bool counts = parent->Has(vsExpanded) && node->Has(vsVisible);
        ASSERT_EQ(FullyVisible(node), shown && counts);
        if (shown && counts) {
            census.rows.push_back({node, census.height});
            census.height += node->NodeHeight;
        }
        census.selected += node->Has(vsSelected);
        CheckSubtree(node, shown && counts, census);
        count += node->TotalCount;
        height += counts ? node->TotalHeight : 0;
    }
    ASSERT_EQ(parent->LastChild, previous);
    ASSERT_EQ(parent->ChildCount, index);
    ASSERT_EQ(parent->TotalCount, count);
    ASSERT_EQ(parent->TotalHeight, height);
}

}  // namespace

TestGrid::TestGrid() {
    OnGetText = [this](PGridNode node, TColumnIndex column, TGridTextType, QString& text) {
        if (names.contains(node))
            text = column == Header().MainColumn() ? names[node]
                                                   : names[node] + QString::number(column);
    };
    OnNewText = [this](PGridNode node, TColumnIndex, const QString& text) { names[node] = text; };
    OnCompareNodes = [this](PGridNode first, PGridNode second, TColumnIndex, int& result) {
        result = NameOf(first).compare(NameOf(second), Qt::CaseInsensitive);
    };
    OnFreeNode = [this](PGridNode node) {
        freed << NameOf(node);
        names.erase(node);
    };
}

TestGrid::~TestGrid() {
    OnFreeNode = nullptr;
}

PGridNode TestGrid::Add(const QString& name, PGridNode parent) {
    const PGridNode node = Structure().AddChild(parent);
    names[node] = name;
    Initializer().Ready(node);
    InvalidateNode(node);
    return node;
}

void TestGrid::Build(const QString& outline) {
    PGridNode parent = nullptr;
    PGridNode last = nullptr;
    for (const auto& match : QRegularExpression("[()]|[^() ]+").globalMatch(outline)) {
        if (match.captured() == "(")
            parent = last;
        else if (match.captured() == ")")
            parent = parent->Parent;
        else
            last = Add(match.captured(), parent);
    }
}

QString TestGrid::Outline() {
    return OutlineBelow(*this, Nodes().Root());
}

void TestGrid::AddColumns(const std::vector<int>& widths) {
    for (const int width : widths)
        Header().Columns().Add().SetWidth(width);
}

void TestGrid::ShowAndFocus(QSize size) {
    resize(size);
    show();
    activateWindow();
    setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return hasFocus(); }));
    QCoreApplication::processEvents();
}

PGridNode TestGrid::operator[](const QString& name) const {
    for (PGridNode node = Nodes().Root(); node; node = NextInPreOrder(node)) {
        if (NameOf(node) == name)
            return node;
    }
    throw std::out_of_range("no node is named " + name.toStdString());
}

QString TestGrid::NameOf(const TGridNode* node) const {
    const auto found = names.find(node);
    return !node ? "-" : found == names.end() ? "?" : found->second;
}

QString TestGrid::SelectedNames() {
    QStringList selected;
    for (PGridNode node = Walk().GetFirstSelected(); node; node = Walk().GetNextSelected(node))
        selected << NameOf(node);
    return selected.join(' ');
}

void ExpectConsistent(TBaseTreeGrid& tree) {
    Census census;
    ASSERT_NO_FATAL_FAILURE(CheckSubtree(tree.Nodes().Root(), true, census));
    ASSERT_EQ(tree.Nodes().VisibleCount(), census.rows.size());
    // Inside an update, deleted nodes keep their places in the count until the end.
    if (tree.Updates().UpdateCount() > 0)
        ASSERT_GE(tree.Selection().SelectionCount(), census.selected);
    else
        ASSERT_EQ(tree.Selection().SelectionCount(), census.selected);

    PGridNode previous = nullptr;
    for (const RowPosition& row : census.rows) {
        ASSERT_EQ(RowIndex::TopOf(row.node), row.top);
        if (row.node->NodeHeight > 0) {
            ASSERT_EQ(tree.Rows().RowAt(row.top).node, row.node);
            ASSERT_EQ(tree.Rows().RowAt(row.top + row.node->NodeHeight - 1).top, row.top);
        }
        const NodeWalker& walk = tree.Walk();
        ASSERT_EQ(walk.GetPreviousVisibleNoInit(row.node), previous);
        ASSERT_EQ(previous ? walk.GetNextVisibleNoInit(previous) : walk.GetFirstVisibleNoInit(),
                  row.node);
        previous = row.node;
    }
    ASSERT_EQ(tree.Walk().GetLastVisibleNoInit(), previous);
}

}  // namespace quillix::test
