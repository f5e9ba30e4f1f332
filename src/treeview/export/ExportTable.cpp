#include "treeview/export/ExportTable.h"

#include <algorithm>

#include <QFontInfo>

#include "treeview/header/GridHeader.h"
#include "treeview/nodes/NodeInitializer.h"
#include "treeview/nodes/NodeWalker.h"

namespace quillix::grid {
namespace {

// The first node of the source for null, else the one that follows `node`.
PGridNode NextNode(TBaseTreeGrid& tree, TGridTextSource source, PGridNode node) {
    const NodeWalker& walk = tree.Walk();
    switch (source) {
    case tsrAll: return node ? walk.GetNext(node) : walk.GetFirst();
    case tsrInitialized: return node ? walk.GetNextInitialized(node) : walk.GetFirstInitialized();
    case tsrSelected: return walk.GetNextSelected(node);
    case tsrCutCopySet: return walk.GetNextCutCopy(node);
    case tsrVisible: return node ? walk.GetNextVisible(node) : walk.GetFirstVisible();
    }
    return nullptr;
}

QColor OwnColor(const TBaseTreeGrid& tree, const TTreeGridColumn& column) {
    if (column.Has(coParentColor))
        return {};
    return column.Color().isValid() ? column.Color() : tree.Color();
}

std::vector<ExportColumn> ColumnsOf(const TBaseTreeGrid& tree) {
    const TGridHeader& header = tree.Header();
    if (!header.UseColumns()) {
        return {{.width = tree.viewport()->width(),
                 .rightToLeft = tree.isRightToLeft(),
                 .alignment = Mirrored(tree.Appearance().Alignment, tree.isRightToLeft())}};
    }
    std::vector<ExportColumn> columns;
    for (const TTreeGridColumn* column : header.Columns().GetVisibleColumns()) {
        const bool rightToLeft = column->UseRightToLeftReading();
        columns.push_back({.index = column->Index(),
                           .caption = column->Text(),
                           .width = column->Width(),
                           .main = column->Index() == header.MainColumn(),
                           .rightToLeft = rightToLeft,
                           .alignment = Mirrored(column->Alignment(), rightToLeft),
                           .color = OwnColor(tree, *column)});
    }
    return columns;
}

}  // namespace

ExportTable::ExportTable(TStringTreeGrid& tree, TGridTextSource source)
    : tree(tree), columns(ColumnsOf(tree)), hasHeader(tree.Header().UseColumns()) {
    const QColor ownColor = tree.Header().FontColor();
    headerStyle.font = tree.Header().Font();
    headerStyle.color = ownColor.isValid() ? ownColor : tree.palette().color(QPalette::ButtonText);

    // A node that its OnInitNode deletes leaves the walk nowhere to go on from.
    for (PGridNode node = nullptr; (node = NextNode(tree, source, node));) {
        if (!tree.Initializer().Ready(node))
            break;
        rows.push_back({node, GetNodeLevel(node)});
        maxLevel = std::max(maxLevel, rows.back().level);
    }
}

QString ExportTable::Text(const ExportRow& row, TColumnIndex column) const {
    return NodeStore::Gone(row.node) ? QString() : tree.Text(row.node, column);
}

GridTextStyle ExportTable::Style(const ExportRow& row, TColumnIndex column) const {
    if (NodeStore::Gone(row.node))
        return {.font = tree.font(), .color = tree.palette().color(QPalette::Text)};
    return tree.TextStyle(row.node, column);
}

int ExportTable::Height(const ExportRow& row) const {
    return NodeStore::Gone(row.node) ? tree.Nodes().DefaultNodeHeight() : row.node->NodeHeight;
}

int PointSize(const QFont& font) {
    return font.pointSize() > 0 ? font.pointSize() : QFontInfo(font).pointSize();
}

}  // namespace quillix::grid
