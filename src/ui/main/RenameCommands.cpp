#include "ui/main/RenameCommands.h"

#include <QApplication>
#include <QDeadlineTimer>

#include "engine/Renaming.h"
#include "platform/Exception.h"
#include "treeview/TreeGrid.h"
#include "ui/Messages.h"
#include "ui/WindowHelpers.h"
#include "ui/Workspace.h"
#include "ui/main/RulesList.h"
#include "ui/table/FileColumns.h"
#include "ui/table/FileTable.h"
#include "ui/table/RowCommands.h"
#include "unicode/controls/MessageDialog.h"

namespace quillix {
namespace {

using enum TMsgDlgBtn;
using enum TMsgDlgType;

constexpr int kMaxFilesValidatedUnasked = 5000;
// No screen shows more.
constexpr int kRealTimeIntervalMs = 15;

// A further line of a summary, unless there is nothing to count.
QString LineFor(Message message, int count) {
    return count > 0 ? u'\r' + LoadMessage(message, {count}) : QString();
}

QString NoteOn(const RuleFailures& failures) {
    if (failures.fileCount == 0)
        return {};
    return Format("Script stopped on %d file(s): %s", {failures.fileCount, failures.firstError});
}

}  // namespace

RenameCommands::RenameCommands(Workspace& workspace, FileTable& table, RulesList& rules)
    : workspace_(workspace), table_(table), rules_(rules) {}

void RenameCommands::Preview() {
    TRenFiles& files = workspace_.RenFiles;
    const Settings& settings = workspace_.settings;
    emit PreviewNoteChanged({});
    if (files.Count() == 0)
        return;

    const WaitCursor wait;
    table_.SyncFilesFromTable();
    files.ClearValidation();
    try {
        const auto progress = settings.PreviewRealTimeUpdate ? RealTimeUpdate() : PreviewProgress();
        emit PreviewNoteChanged(
            NoteOn(ApplyRules(files, rules_.GetRules(true), settings, progress)));
    } catch (const Exception& error) {
        table_.Repaints().Invalidate();
        WideMessageDlg(LoadMessage(Message::PreviewTerminated, {error.Message()}), mtError);
        return;
    }
    if (table_.Columns().SortColumn() == kNewNameColumn)
        table_.Columns().ClearSorting();
    ShowResults();
    if (settings.ValidateOnPreview)
        ValidateNames(false);
}

PreviewProgress RenameCommands::RealTimeUpdate() const {
    return [&table = table_, pause = QDeadlineTimer(0)](const TRenFile& file) mutable {
        if (!pause.hasExpired())
            return;
        const PGridNode row = FileTable::RowOf(file);
        const bool wasSelected = row->Has(vsSelected);
        table.Selection().SetSelected(row, true);
        table.Scroll().ScrollIntoView(row, true);
        table.Repaints().Invalidate();
        // Keys and clicks wait until the preview has ended.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        table.Selection().SetSelected(row, wasSelected);
        pause.setRemainingTime(kRealTimeIntervalMs);
    };
}

void RenameCommands::Validate() {
    table_.SyncFilesFromTable();
    ValidateNames(true);
}

void RenameCommands::ValidateNames(bool showSuccess) {
    TRenFiles& files = workspace_.RenFiles;
    if (files.Count() > kMaxFilesValidatedUnasked &&
        WideMessageDlg(LoadMessage(Message::ConfirmValidateMany, {files.Count()}), mtConfirmation,
                       {mbYes, mbNo}) != TModalResult::mrYes) {
        files.ClearValidation();
        table_.Repaints().Invalidate();
        return;
    }

    const WaitCursor wait;
    const ValidationCounts counts = ValidateFiles(files);
    table_.Repaints().Invalidate();
    if (counts.Total() > 0) {
        WideMessageDlg(LoadMessage(Message::InvalidNamesFound, {counts.Total()}) +
                           LineFor(Message::OfWhichDuplicate, counts.duplicates) +
                           LineFor(Message::OfWhichExisting, counts.existingTargets) +
                           LineFor(Message::OfWhichTooLong, counts.longPaths),
                       mtWarning);
    } else if (showSuccess) {
        WideMessageDlg(LoadMessage(Message::Validated), mtInformation);
    }
}

void RenameCommands::Rename() {
    TRenFiles& files = workspace_.RenFiles;
    const Settings& settings = workspace_.settings;
    if (files.Count() == 0) {
        WideMessageDlg(LoadMessage(Message::NothingToRename), mtInformation);
        return;
    }
    const WaitCursor wait;
    table_.SyncFilesFromTable();
    if (AllNewNamesEmpty(files)) {
        WideMessageDlg(LoadMessage(Message::AllNewNamesEmpty), mtWarning);
        return;
    }

    const RenameCounts counts = RenameFiles(files, settings, workspace_.prompter);
    if (settings.ClearFilesTableOnRename)
        RowCommands(table_).ClearByState({FileState::fsFailed}, false);
    if (settings.ClearRulesListOnRename) {
        // The preview that a change of the rules starts would wipe out which files have failed.
        const QSignalBlocker noPreview(rules_);
        rules_.ClearRules();
    }
    ShowResults();
    ShowSummary(counts);
}

void RenameCommands::ShowSummary(const RenameCounts& counts) {
    QApplication::beep();
    const QString summary = LoadMessage(Message::FilesRenamed, {counts.renamed}) +
                            LineFor(Message::FilesFailed, counts.failed) +
                            LineFor(Message::FilesSkipped, counts.skipped);
    if (counts.failed > 0) {
        WideMessageDlg(summary, mtWarning);
        return;
    }
    if (workspace_.settings.DisplayMsgOnSuccessfulRename)
        WideMessageDlg(summary, mtInformation);
    if (workspace_.settings.CloseProgramAfterSuccessfulRename)
        emit ExitRequested();
}

void RenameCommands::UndoRename() {
    const int undoable = CountUndoable(workspace_.RenFiles);
    if (undoable == 0) {
        WideMessageDlg(LoadMessage(Message::NothingToUndo), mtInformation);
        return;
    }
    if (WideMessageDlg(LoadMessage(Message::ConfirmUndo, {undoable}), mtConfirmation,
                       {mbYes, mbNo, mbCancel}) != TModalResult::mrYes)
        return;

    const WaitCursor wait;
    const int restored = UndoFiles(workspace_.RenFiles);
    ShowResults();
    QApplication::beep();
    WideMessageDlg(LoadMessage(Message::UndoResults, {restored, undoable}), mtInformation);
}

void RenameCommands::ToggleHighlight() {
    workspace_.settings.HighlightChangedNames = !workspace_.settings.HighlightChangedNames;
    table_.Repaints().Invalidate();
}

void RenameCommands::ShowResults() const {
    if (workspace_.settings.AutoSizeTable)
        table_.Columns().AutoSize();
    table_.Repaints().Invalidate();
}

}  // namespace quillix
