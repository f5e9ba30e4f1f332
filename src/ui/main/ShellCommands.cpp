#include "ui/main/ShellCommands.h"

#include "treeview/TreeGrid.h"
#include "ui/Messages.h"
#include "ui/WindowHelpers.h"
#include "ui/shell/FileProperties.h"
#include "ui/shell/FileTransfer.h"
#include "ui/shell/Shell.h"
#include "ui/table/FileTable.h"
#include "unicode/controls/MessageDialog.h"

namespace quillix {
namespace {

using enum TMsgDlgBtn;

constexpr int kMaxFilesUnasked = 10;

bool ConfirmCopyOrCut() {
    return WideMessageDlg(LoadMessage(Message::ConfirmCopyOrCut), TMsgDlgType::mtConfirmation,
                          {mbYes, mbCancel}) == TModalResult::mrYes;
}

}  // namespace

bool ShellCommands::MayActOnSelection() const {
    const int count = table_.Selection().SelectionCount();
    return count <= kMaxFilesUnasked ||
           WideMessageDlg(LoadMessage(Message::ConfirmShellAction, {count}),
                          TMsgDlgType::mtInformation,
                          {mbYes, mbNo, mbCancel}) == TModalResult::mrYes;
}

QStringList ShellCommands::ConfirmedPaths() const {
    QStringList paths;
    if (MayActOnSelection()) {
        for (const TRenFile* file : table_.SelectedFiles())
            paths += file->GetFullPath();
    }
    return paths;
}

void ShellCommands::Open() const {
    for (const QString& path : ConfirmedPaths())
        ShellOpenFile(path);
}

void ShellCommands::OpenWithEditor() const {
    for (const QString& path : ConfirmedPaths())
        ShellOpenWithEditor(path);
}

void ShellCommands::ShowProperties() const {
    for (const QString& path : ConfirmedPaths())
        ShowFileProperties(path, table_.window());
}

void ShellCommands::CopyToClipboard() const {
    if (ConfirmCopyOrCut())
        CopyFilesToClipboardForCopy(ConfirmedPaths());
}

void ShellCommands::CutToClipboard() const {
    if (ConfirmCopyOrCut())
        CopyFilesToClipboardForCut(ConfirmedPaths());
}

void ShellCommands::Delete() const {
    if (!MayActOnSelection())
        return;
    const WaitCursor wait;
    table_.RemoveFiles([](const TRenFile& file) {
        return FileTable::RowOf(file)->Has(vsSelected) && DeleteToRecycleBin(file.GetFullPath());
    });
}

}  // namespace quillix
