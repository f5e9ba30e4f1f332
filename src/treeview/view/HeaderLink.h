#pragma once

#include "treeview/GridTypes.h"
#include "treeview/header/HeaderHost.h"

namespace quillix {

// Carries what happens in the header to the parts of the tree that it concerns.
class HeaderLink final : public HeaderHost {
public:
    explicit HeaderLink(TBaseTreeGrid& tree) : tree_(tree) {}

    int HeaderOffsetX() const override;
    bool HeaderUsesThemes() const override;
    QColor HeaderHotColor() const override;
    int WidestCellWidth(TColumnIndex column) override;
    void ReserveHeaderSpace(int height) override;
    void ColumnsChanged() override;
    void ColumnResized(TColumnIndex column) override;
    void ColumnsRearranging() override;
    void MainColumnChanged() override;
    void SortOrderChanged() override;
    void HeaderPressed() override;

private:
    TBaseTreeGrid& tree_;
};

}  // namespace quillix
