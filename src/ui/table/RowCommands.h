#pragma once

#include <functional>
#include <initializer_list>

#include "engine/RenFile.h"
#include "treeview/GridTypes.h"

namespace quillix {

class FileTable;

// Marking, selecting, moving and clearing the rows of the file table. Each takes one pass.
class RowCommands {
public:
    explicit RowCommands(FileTable& table) : table_(table) {}

    // These three work on the selected rows, or on all when none is selected.
    void Mark();
    void Unmark();
    void InvertMarking();
    void MarkOnlySelected();
    void MarkByMask();

    void SelectAll();
    void InvertSelection();
    void SelectByExtension();
    void SelectByMask();
    void SelectByFilenameLength();

    void MoveUp();
    void MoveDown();

    void RemoveSelectedItems();
    void ClearAll();
    void ClearSuccessful() { ClearByState({FileState::fsRenamed}, true); }
    void ClearFailed() { ClearByState({FileState::fsFailed}, true); }
    void ClearValid() { ClearByState({FileState::fsValid}, true); }
    void ClearInvalid();
    void ClearMarked();
    void ClearNotMarked();
    // Removes the files whose state is among `states`, or with `inside` false all the others.
    void ClearByState(std::initializer_list<FileState> states, bool inside);

    void EditNewName();
    void CountMarkedAndSelectedFiles() const;

private:
    using RowTest = std::function<bool(PGridNode)>;

    void SetMarks(const RowTest& marked);
    void ChangeMarksOfSelection(const RowTest& marked);
    void SetSelection(const RowTest& selected);

    FileTable& table_;
};

}  // namespace quillix
