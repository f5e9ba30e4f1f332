#pragma once

#include <QAbstractScrollArea>
#include <QStringList>

#include "treeview/header/GridHeader.h"
#include "treeview/header/HeaderHost.h"

namespace quillix::test {

// A header on an empty scroll area, with columns "A", "B", ... of 100 pixels each.
class BareTree final : public QAbstractScrollArea, private HeaderHost {
public:
    explicit BareTree(int columnCount = 3) {
        setFrameShape(QFrame::NoFrame);
        resize(400, 200);
        header.SetOption(hoVisible, true);
        for (int index = 0; index < columnCount; ++index) {
            TTreeGridColumn& column = columns.Add();
            column.SetText(QChar('A' + index));
            column.SetWidth(100);
        }
    }

    // The captions of the visible columns, in display order.
    QString Order() const {
        QString order;
        for (const TTreeGridColumn* column : columns.GetVisibleColumns())
            order += column->Text();
        return order;
    }

    std::vector<int> Widths() const {
        std::vector<int> widths;
        for (const ColumnSettings& column : columns.Snapshot().columns)
            widths.push_back(column.width);
        return widths;
    }

    int offsetX = 0;
    int sorts = 0;
    bool themed = false;
    TGridHeader header{*this, *this};
    TTreeGridColumns& columns = header.Columns();

private:
    int HeaderOffsetX() const override { return offsetX; }
    bool HeaderUsesThemes() const override { return themed; }
    QColor HeaderHotColor() const override { return Qt::red; }
    int WidestCellWidth(TColumnIndex column) override { return 30 + column; }
    void ReserveHeaderSpace(int height) override { setViewportMargins(0, height, 0, 0); }
    void ColumnsChanged() override {}
    void ColumnResized(TColumnIndex) override {}
    void ColumnsRearranging() override {}
    void MainColumnChanged() override {}
    void SortOrderChanged() override { ++sorts; }
    void HeaderPressed() override {}
};

}  // namespace quillix::test
