#pragma once

#include <QString>

namespace quillix {

class TRenFiles;
class TStringTreeGrid;

// The header of the file table: which columns show, how wide they are, and which one sorts.
class TableColumns {
public:
    TableColumns(TStringTreeGrid& grid, const TRenFiles& files);

    // The visible columns in display order, as the settings keep them. A layout that names no
    // column changes nothing.
    QString Layout() const;
    void RestoreLayout(const QString& layout);

    // Fits every visible column to its widest cell.
    void AutoSize();
    // Gives the visible columns equal shares of the table's width.
    void SpreadEvenly();

    int SortColumn() const;
    void Resort();
    void ClearSorting();

private:
    void CreateMenu();
    void SortBy(int column);
    int WidestCell(int column) const;

    TStringTreeGrid& grid_;
    const TRenFiles& files_;
};

}  // namespace quillix
