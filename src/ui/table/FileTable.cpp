#include "ui/table/FileTable.h"

#include <algorithm>

#include "engine/Settings.h"
#include "treeview/TreeGrid.h"
#include "ui/HintLabel.h"
#include "ui/Icons.h"
#include "ui/table/FileColumns.h"
#include "unicode/runtime/WideStrings.h"

namespace quillix {
namespace {

constexpr int kRowPadding = 5;
constexpr std::array kImages{Icon::StateUnknown, Icon::StateFailed, Icon::StateRenamed,
                             Icon::StateInvalid, Icon::StateValid,  Icon::File,
                             Icon::Folder};

Icon IconOf(const TRenFile& file) {
    switch (file.State) {
    case FileState::fsNone: return file.IsFolder() ? Icon::Folder : Icon::File;
    case FileState::fsRenamed: return Icon::StateRenamed;
    case FileState::fsFailed: return Icon::StateFailed;
    case FileState::fsValid: return Icon::StateValid;
    case FileState::fsInvalidName:
    case FileState::fsTargetExists:
    case FileState::fsPathTooLong:
    case FileState::fsDuplicateName: return Icon::StateInvalid;
    }
    return Icon::StateUnknown;
}

// Pure red is hard to read on a dark background.
QColor ChangedNameColor(const QColor& background) {
    return background.lightnessF() < 0.5F ? QColor(255, 120, 120) : QColor(Qt::red);
}

}  // namespace

FileTable::FileTable(TRenFiles& files, const Settings& settings, QWidget* parent)
    : TStringTreeGrid(parent),
      files_(files),
      settings_(settings),
      hint_(new HintLabel("StaticText_DragFiles", Message::DragFilesHere, viewport())) {
    setObjectName("Grid_Files");
    setAccessibleName("Files");
    Structure().SetNodeDataSize(sizeof(void*));
    SetUpLook();
    SetUpCells();
    SetUpEditing();
    SetUpDragging();
}

void FileTable::SetUpLook() {
    SetTreeOptions({
        .PaintOptions = {toHideFocusRect, toShowButtons, toShowDropmark, toShowHorzGridLines,
                         toShowVertGridLines, toThemeAware, toUseBlendedImages},
        .AutoOptions = {toAutoDropExpand, toAutoScroll, toAutoScrollOnExpand,
                        toAutoTristateTracking},
        .SelectionOptions = {toExtendedFocus, toFullRowSelect, toMultiSelect, toRightClickSelect,
                             toSimpleDrawSelection},
        .MiscOptions = {toCheckSupport, toFullRepaintOnResize, toInitOnSave, toToggleOnDblClick,
                        toWheelPanning},
    });
    GridAppearance appearance = Appearance();
    appearance.CheckImageKind = ckXP;
    appearance.LineStyle = lsSolid;
    appearance.DrawSelectionMode = smBlendedRectangle;
    for (const Icon icon : kImages)
        appearance.Images.icons += GetIcon(icon);
    SetAppearance(appearance);
    Rows().SetDefaultNodeHeight(fontMetrics().height() + kRowPadding);
}

void FileTable::SetUpCells() {
    OnGetText = [this](PGridNode row, TColumnIndex column, TGridTextType type, QString& text) {
        const TRenFile* file = FileOf(row);
        text =
            file && type == ttNormal && column >= 0 ? kFileColumns[column].text(*file) : QString();
    };
    OnCompareNodes = [this](PGridNode a, PGridNode b, TColumnIndex column, int& order) {
        order = kFileColumns[column].compare(*FileOf(a), *FileOf(b));
    };
    OnGetImageIndex = [this](PGridNode row, TGridImageKind kind, TColumnIndex column, bool&,
                             int& index) {
        if (column == kStateColumn && (kind == ikNormal || kind == ikSelected))
            index =
                std::find(kImages.begin(), kImages.end(), IconOf(*FileOf(row))) - kImages.begin();
    };
    OnPaintText = [this](GridTextStyle& style, PGridNode row, TColumnIndex column, TGridTextType) {
        const TRenFile& file = *FileOf(row);
        // On the selection's colour red would be unreadable.
        if (settings_.HighlightChangedNames && column == kNewNameColumn &&
            !(row->Has(vsSelected) && PaintsFocused()) &&
            !WideSameText(file.GetNewName(), file.GetName()))
            style.color = ChangedNameColor(Color());
    };
}

void FileTable::SetUpEditing() {
    OnEditing = [](PGridNode, TColumnIndex column, bool& allowed) {
        allowed = column == kNewNameColumn;
    };
    OnNewText = [this](PGridNode row, TColumnIndex, const QString& text) {
        FileOf(row)->SetNewName(text);
    };
}

void FileTable::SetUpDragging() {
    GridBehaviour behaviour = Behaviour();
    behaviour.DragType = dtLocal;
    behaviour.DragMode = dmAutomatic;
    behaviour.DragOperations = {doMove};
    behaviour.HintMode = hmTooltip;
    SetBehaviour(behaviour);
    Exchange().ClipboardFormats().Add("Tree Grid Data");

    DropSite().OnDragOver = [this](GridDrag& drag, TDragState, bool& accept) {
        accept = drag.source == this && drag.mode != dmNowhere;
        // Rows that are dropped on a row go below it, and the mark should say so.
        if (DropTarget().mode == dmOnNode)
            DropTarget().mode = dmBelow;
    };
    DropSite().OnDragDrop = [this](GridDrag& drag) {
        MoveSelectionTo(drag.target, drag.mode == dmAbove);
    };
}

void FileTable::MoveSelectionTo(PGridNode target, bool above) {
    if (!target)
        return;
    // The rows gather before the first one that stays, which may be beyond a selected target.
    PGridNode before = above ? target : target->NextSibling;
    while (before && before->Has(vsSelected))
        before = before->NextSibling;

    InUpdate(*this, [&] {
        for (const PGridNode row : Walk().GetSortedSelection(false))
            Structure().MoveTo(row, Nodes().OrRoot(before),
                               before ? amInsertBefore : amAddChildLast);
        columns_.ClearSorting();
    });
}

TRenFile* FileTable::FileOf(PGridNode row) const {
    return Nodes().UserPointer<TRenFile>(row);
}

TRenFile* FileTable::FocusedFile() const {
    return FileOf(Focus().FocusedNode());
}

std::vector<TRenFile*> FileTable::SelectedFiles() const {
    std::vector<TRenFile*> selected;
    for (const PGridNode row : Walk().GetSortedSelection(false))
        selected.push_back(FileOf(row));
    return selected;
}

void FileTable::AddRowsForNewFiles() {
    InUpdate(*this, [&] {
        for (int index = static_cast<int>(Nodes().RootNodeCount()); index < files_.Count();
             ++index) {
            TRenFile& file = files_.GetFile(index);
            const PGridNode row = Structure().AddChild(nullptr, &file);
            row->CheckType = ctCheckBox;
            row->CheckState = file.Marked ? csCheckedNormal : csUncheckedNormal;
            file.Node = row;
        }
    });
    RowsChanged();
}

void FileTable::Rebuild() {
    Structure().Clear();
    AddRowsForNewFiles();
}

void FileTable::RemoveFiles(const std::function<bool(const TRenFile&)>& shouldGo) {
    InUpdate(*this, [&] {
        files_.RemoveIf([&](const TRenFile& file) {
            const bool goes = shouldGo(file);
            if (goes)
                Structure().DeleteNode(RowOf(file));
            return goes;
        });
    });
    RowsChanged();
}

void FileTable::Clear() {
    Structure().Clear();
    files_.Clear();
    RowsChanged();
}

void FileTable::SyncFilesFromTable() {
    int index = 0;
    for (PGridNode row = Walk().GetFirstNoInit(); row; row = row->NextSibling) {
        TRenFile& file = *FileOf(row);
        file.OrderIndex = index++;
        file.Marked = row->CheckState == csCheckedNormal;
    }
    files_.SortByIndex();
}

void FileTable::RowsChanged() {
    hint_->SetHostEmpty(files_.Count() == 0);
    emit FileCountChanged();
}

void FileTable::resizeEvent(QResizeEvent* event) {
    TStringTreeGrid::resizeEvent(event);
    if (files_.Count() == 0)
        columns_.SpreadEvenly();
}

}  // namespace quillix
