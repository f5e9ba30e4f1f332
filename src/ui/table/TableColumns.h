#pragma once

#include <QString>

class QMenu;

namespace quillix {

class TRenFiles;
class TStringTreeGrid;
struct Settings;

// The header of the file table: which columns show, how wide they are, and which one sorts.
class TableColumns {
public:
    TableColumns(TStringTreeGrid& grid, const TRenFiles& files, const Settings& settings);

    // The header's own menu, which shows and hides columns.
    QMenu& Menu() const { return *menu_; }
    bool IsShown(int column) const;

    // The visible columns in display order, as the settings keep them. A layout that names no
    // column changes nothing.
    QString Layout() const;
    void RestoreLayout(const QString& layout);

    // Fits every visible column to its widest cell.
    void AutoSize();
    // Gives the visible columns equal shares of the table's width.
    void SpreadEvenly();

    int SortColumn() const;
    // Ascending, unless the column already sorts that way.
    void SortBy(int column);
    void Resort();
    void ClearSorting();

private:
    void CreateMenu();
    int WidestCell(int column) const;

    TStringTreeGrid& grid_;
    const TRenFiles& files_;
    const Settings& settings_;
    QMenu* menu_ = nullptr;
};

}  // namespace quillix
