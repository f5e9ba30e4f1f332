#pragma once

#include <unordered_map>
#include <vector>

#include <QString>
#include <QStringList>

#include "treeview/TreeGrid.h"

namespace quillix::test {

// A string tree that keeps a name for each node. The name is the text of the main column; the
// other columns show it with their index appended.
class TestGrid : public TStringTreeGrid {
public:
    TestGrid();
    ~TestGrid() override;

    PGridNode Add(const QString& name, PGridNode parent = nullptr);
    // Adds the nodes of an outline such as "a(b c(d)) e", collapsed.
    void Build(const QString& outline);
    QString Outline();
    void AddColumns(const std::vector<int>& widths);
    // Shows the window, gives it the focus and lets it settle.
    void ShowAndFocus(QSize size = {400, 200});

    PGridNode operator[](const QString& name) const;
    QString NameOf(const TGridNode* node) const;  // "-" for null
    // The names of the selected nodes, in tree order.
    QString SelectedNames();

    std::unordered_map<const TGridNode*, QString> names;
    QStringList freed;
};

// Checks the links, totals, indexes, places and the selection count against a plain walk.
void ExpectConsistent(TBaseTreeGrid& tree);

}  // namespace quillix::test
