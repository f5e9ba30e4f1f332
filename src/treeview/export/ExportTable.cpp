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
    : columns(ColumnsOf(tree)), hasHeader(tree.Header().UseColumns()) {
    const QColor ownColor = tree.Header().FontColor();
    headerStyle.font = tree.Header().Font();
    headerStyle.color = ownColor.isValid() ? ownColor : tree.palette().color(QPalette::ButtonText);

    for (PGridNode node = nullptr; (node = NextNode(tree, source, node));) {
        rows.push_back({tree.Initializer().Ready(node), GetNodeLevel(node)});
        maxLevel = std::max(maxLevel, rows.back().level);
    }
}

int PointSize(const QFont& font) {
    return font.pointSize() > 0 ? font.pointSize() : QFontInfo(font).pointSize();
}

}  // namespace quillix::grid
