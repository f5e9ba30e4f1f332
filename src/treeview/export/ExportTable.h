#pragma once

#include <vector>

#include <QColor>
#include <QString>

#include "treeview/GridTypes.h"
#include "treeview/StringTreeGrid.h"
#include "treeview/export/GridExport.h"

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

// The rows and columns that every format walks.
struct ExportTable {
    ExportTable(TStringTreeGrid& tree, TGridTextSource source);

    // The visible columns in display order; for a tree without columns, one that stands for it.
    std::vector<ExportColumn> columns;
    bool hasHeader = false;
    GridTextStyle headerStyle;
    std::vector<ExportRow> rows;
    int maxLevel = 0;
};

int PointSize(const QFont& font);

}  // namespace quillix::grid
