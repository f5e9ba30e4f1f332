#pragma once

#include <vector>

#include <QColor>
#include <QString>

#include "treeview/GridTypes.h"
#include "treeview/StringTreeGrid.h"
#include "treeview/export/GridExport.h"
#include "treeview/nodes/NodeStore.h"

namespace quillix::grid {

struct ExportColumn {
    TColumnIndex index = NoColumn;
    QString caption;
    int width = 0;
    bool main = true;
    bool rightToLeft = false;
    TAlignment alignment = taLeftJustify;  // mirrored already
    QColor color;                          // invalid when it follows the tree
};

struct ExportRow {
    PGridNode node = nullptr;
    int level = 0;
};

// The rows and columns that every format walks. Handlers may delete nodes while the export asks
// for their texts: a row whose node has gone keeps its place, with empty cells.
struct ExportTable {
    ExportTable(TStringTreeGrid& tree, TGridTextSource source);

    QString Text(const ExportRow& row, TColumnIndex column) const;
    GridTextStyle Style(const ExportRow& row, TColumnIndex column) const;
    int Height(const ExportRow& row) const;

    TStringTreeGrid& tree;
    const WalkScope walk;

    // The visible columns in display order; for a tree without columns, one that stands for it.
    std::vector<ExportColumn> columns;
    bool hasHeader = false;
    GridTextStyle headerStyle;
    std::vector<ExportRow> rows;
    int maxLevel = 0;
};

int PointSize(const QFont& font);

}  // namespace quillix::grid
