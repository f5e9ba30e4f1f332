#include "ui/MessagePrompter.h"

#include "ui/Messages.h"
#include "unicode/controls/MessageDialog.h"
#include "unicode/controls/UniOpenDialog.h"

namespace quillix {
namespace {

using enum TMsgDlgBtn;
using enum TMsgDlgType;

std::optional<ChosenFile> Choose(TUniOpenDialog&& dialog, const QString& filter) {
    dialog.Filter = filter;
    if (!dialog.Execute())
        return std::nullopt;
    return ChosenFile{dialog.FileName, dialog.FilterIndex};
}

}  // namespace

void MessagePrompter::ShowMessage(const QString& text) {
    WideShowMessage(text);
}

void MessagePrompter::ShowError(const QString& text) {
    WideMessageDlg(text, mtError);
}

OverwriteAnswer MessagePrompter::AskToReplaceTarget(const QString& name,
                                                    const QString& targetName) {
    const QString question = LoadMessage(Message::ConfirmReplaceTarget, {name, targetName});
    const auto box =
        WideCreateMessageDialog(question, mtWarning, {mbYes, mbNo, mbNoToAll, mbYesToAll});
    // Yes destroys a file for good, so a reflexive Enter must not give it.
    box->SetDefaultButton(mbNo);
    switch (box->ShowModal()) {
    case TModalResult::mrYes: return OverwriteAnswer::Yes;
    case TModalResult::mrYesToAll: return OverwriteAnswer::YesToAll;
    case TModalResult::mrNoToAll: return OverwriteAnswer::NoToAll;
    default: return OverwriteAnswer::No;
    }
}

bool MessagePrompter::ConfirmOverwrite(SavedFileKind kind) {
    const TMsgDlgButtons buttons = kind == SavedFileKind::Preset
                                       ? TMsgDlgButtons{mbYes, mbNo, mbCancel}
                                       : TMsgDlgButtons{mbYes, mbCancel};
    return WideMessageDlg(LoadMessage(Message::ConfirmOverwrite), mtConfirmation, buttons) ==
           TModalResult::mrYes;
}

std::optional<ChosenFile> MessagePrompter::ChooseFileToSave(const QString& filter) {
    return Choose(TUniSaveDialog(), filter);
}

std::optional<ChosenFile> MessagePrompter::ChooseFileToOpen(const QString& filter) {
    return Choose(TUniOpenDialog(), filter);
}

}  // namespace quillix
