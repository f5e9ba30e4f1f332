#pragma once

#include <functional>
#include <vector>

#include "engine/RenFiles.h"
#include "treeview/StringTreeGrid.h"
#include "ui/table/TableColumns.h"

namespace quillix {

class HintLabel;
struct Settings;

// The table of files: a row for each record of the list, each pointing at the other.
//
// The order of the rows and their check boxes belong to the table, and reach the records through
// SyncFilesFromTable. Rows go only through RemoveFiles and Clear, which take the records along.
class FileTable : public TStringTreeGrid {
    Q_OBJECT

public:
    FileTable(TRenFiles& files, const Settings& settings, QWidget* parent);

    static PGridNode RowOf(const TRenFile& file) { return static_cast<PGridNode>(file.Node); }
    TRenFile* FileOf(PGridNode row) const;
    TRenFile* FocusedFile() const;
    // From the top.
    std::vector<TRenFile*> SelectedFiles() const;

    TableColumns& Columns() { return columns_; }
    HintLabel& Hint() const { return *hint_; }

    // Gives a row to each record that has been appended to the list.
    void AddRowsForNewFiles();
    // After the list has been replaced.
    void Rebuild();
    void RemoveFiles(const std::function<bool(const TRenFile&)>& shouldGo);
    void Clear();

    void SyncFilesFromTable();

signals:
    void FileCountChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetUpLook();
    void SetUpCells();
    void SetUpEditing();
    void SetUpDragging();
    void MoveSelectionTo(PGridNode target, bool above);
    void RowsChanged();

    TRenFiles& files_;
    const Settings& settings_;
    TableColumns columns_{*this, files_, settings_};
    HintLabel* hint_;
};

}  // namespace quillix
