#include "ui/table/RowCommands.h"

#include <algorithm>
#include <optional>

#include "platform/Conversions.h"
#include "platform/Mask.h"
#include "treeview/TreeGrid.h"
#include "ui/Messages.h"
#include "ui/table/FileColumns.h"
#include "ui/table/FileTable.h"
#include "unicode/controls/InputQuery.h"
#include "unicode/controls/MessageDialog.h"
#include "unicode/runtime/WideStrings.h"

namespace quillix {
namespace {

bool IsMarked(PGridNode row) {
    return row->CheckState == csCheckedNormal;
}

bool IsSelected(PGridNode row) {
    return row->Has(vsSelected);
}

std::optional<QString> Ask(Message title, Message prompt, QString answer) {
    if (!WideInputQuery(LoadMessage(title), LoadMessage(prompt), answer))
        return std::nullopt;
    return answer;
}

// As when folders are added, "*.*" also takes names without a dot.
std::optional<TMask> AskForMask(Message title, Message prompt) {
    const auto answer = Ask(title, prompt, "*.*");
    if (!answer)
        return std::nullopt;
    return TMask(*answer == u"*.*" ? "*" : *answer);
}

QString WithoutDot(const QString& extension) {
    return extension.mid(extension.startsWith(u'.'));
}

}  // namespace

void RowCommands::SetMarks(const RowTest& marked) {
    for (PGridNode row = table_.Walk().GetFirstNoInit(); row; row = row->NextSibling)
        row->CheckState = marked(row) ? csCheckedNormal : csUncheckedNormal;
    table_.Repaints().Invalidate();
}

void RowCommands::ChangeMarksOfSelection(const RowTest& marked) {
    const bool all = table_.Selection().SelectionCount() == 0;
    SetMarks([&](PGridNode row) { return all || IsSelected(row) ? marked(row) : IsMarked(row); });
}

void RowCommands::Mark() {
    ChangeMarksOfSelection([](PGridNode) { return true; });
}

void RowCommands::Unmark() {
    ChangeMarksOfSelection([](PGridNode) { return false; });
}

void RowCommands::InvertMarking() {
    ChangeMarksOfSelection(std::not_fn(IsMarked));
}

void RowCommands::MarkOnlySelected() {
    SetMarks(IsSelected);
}

void RowCommands::MarkByMask() {
    if (const auto mask = AskForMask(Message::MarkByMaskTitle, Message::MarkByMaskPrompt))
        SetMarks([&](PGridNode row) { return mask->Matches(table_.FileOf(row)->GetName()); });
}

void RowCommands::SetSelection(const RowTest& selected) {
    InUpdate(table_, [&] {
        for (PGridNode row = table_.Walk().GetFirstNoInit(); row; row = row->NextSibling)
            table_.Selection().SetSelected(row, selected(row));
    });
}

void RowCommands::SelectAll() {
    table_.Selection().SelectAll(false);
}

void RowCommands::InvertSelection() {
    SetSelection(std::not_fn(IsSelected));
}

void RowCommands::SelectByExtension() {
    const auto answer = Ask(Message::SelectByExtensionTitle, Message::SelectByExtensionPrompt, {});
    if (!answer)
        return;
    SetSelection([this, wanted = WithoutDot(*answer)](PGridNode row) {
        return WideSameText(WithoutDot(table_.FileOf(row)->GetExtension()), wanted);
    });
}

void RowCommands::SelectByMask() {
    if (const auto mask = AskForMask(Message::SelectByMaskTitle, Message::SelectByMaskPrompt))
        SetSelection([&](PGridNode row) { return mask->Matches(table_.FileOf(row)->GetName()); });
}

void RowCommands::SelectByFilenameLength() {
    const auto answer = Ask(Message::SelectByLengthTitle, Message::SelectByLengthPrompt, "64");
    if (!answer)
        return;
    SetSelection([this, limit = StrToIntDef(*answer, 0)](PGridNode row) {
        return table_.FileOf(row)->GetName().size() > limit;
    });
}

void RowCommands::MoveUp() {
    InUpdate(table_, [&] {
        for (const PGridNode row : table_.Walk().GetSortedSelection(false)) {
            if (row->PrevSibling && !IsSelected(row->PrevSibling))
                table_.Structure().MoveTo(row, row->PrevSibling, amInsertBefore);
        }
        table_.Columns().ClearSorting();
    });
}

void RowCommands::MoveDown() {
    InUpdate(table_, [&] {
        std::vector<PGridNode> rows = table_.Walk().GetSortedSelection(false);
        std::reverse(rows.begin(), rows.end());
        for (const PGridNode row : rows) {
            if (row->NextSibling && !IsSelected(row->NextSibling))
                table_.Structure().MoveTo(row, row->NextSibling, amInsertAfter);
        }
        table_.Columns().ClearSorting();
    });
}

void RowCommands::RemoveSelectedItems() {
    const PGridNode first = table_.Walk().GetFirstSelected();
    if (!first)
        return;
    const PGridNode above = first->PrevSibling;
    table_.RemoveFiles([](const TRenFile& file) { return IsSelected(FileTable::RowOf(file)); });
    table_.Focus().SetFocusedNode(above);
}

void RowCommands::ClearAll() {
    table_.Clear();
}

void RowCommands::ClearInvalid() {
    using enum FileState;
    ClearByState({fsInvalidName, fsTargetExists, fsPathTooLong, fsDuplicateName}, true);
}

void RowCommands::ClearMarked() {
    table_.RemoveFiles([](const TRenFile& file) { return IsMarked(FileTable::RowOf(file)); });
}

void RowCommands::ClearNotMarked() {
    table_.RemoveFiles([](const TRenFile& file) { return !IsMarked(FileTable::RowOf(file)); });
}

void RowCommands::ClearByState(std::initializer_list<FileState> states, bool inside) {
    table_.RemoveFiles([&](const TRenFile& file) {
        return (std::find(states.begin(), states.end(), file.State) != states.end()) == inside;
    });
}

void RowCommands::EditNewName() {
    if (const PGridNode row = table_.Focus().FocusedNode())
        table_.Editing().EditNode(row, kNewNameColumn);
}

void RowCommands::CountMarkedAndSelectedFiles() const {
    int marked = 0;
    for (PGridNode row = table_.Walk().GetFirstNoInit(); row; row = row->NextSibling)
        marked += IsMarked(row);
    WideMessageDlg(LoadMessage(Message::FileCounts, {table_.Nodes().RootNodeCount(), marked,
                                                     table_.Selection().SelectionCount()}),
                   TMsgDlgType::mtInformation);
}

}  // namespace quillix
