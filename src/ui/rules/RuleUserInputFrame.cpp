#include "ui/rules/RuleUserInputFrame.h"

#include <QMenu>

#include "platform/Utf8.h"
#include "platform/WholeFile.h"
#include "unicode/controls/UniClipboard.h"
#include "unicode/controls/UniMemo.h"
#include "unicode/controls/UniOpenDialog.h"

namespace quillix {
namespace {

// With a break after the last line too, or an empty last line would not count.
QString TerminatedLines(const QStringList& lines) {
    return lines.isEmpty() ? QString() : lines.join(u'\n') + u'\n';
}

void LoadNames(TUniMemo& memo) {
    TUniOpenDialog dialog;
    dialog.Filter = "All files (*.*)|*.*|Text files (*.txt)|*.txt";
    if (!dialog.Execute())
        return;
    const QString text = Widen(ReadWholeFile(dialog.FileName));
    // A byte-order mark would become an invisible part of the first name.
    memo.SetText(text.startsWith(QChar::ByteOrderMark) ? text.mid(1) : text);
}

}  // namespace

TFrame_RuleUserInput::TFrame_RuleUserInput(TRuleUserInput& rule) : RuleFrame(rule) {
    UserInputParameters& p = rule.Parameters;

    auto* memo = NewControl<TUniMemo>(this, "Memo_Input");
    memo->setLineWrapMode(TUniMemo::NoWrap);
    memo->setPlaceholderText("One name a line, in the order of the marked files");
    bound_.Bind([&p, memo] { memo->SetText(TerminatedLines(p.Lines)); },
                [&p, memo] { p.Lines = memo->Lines().ToList(); });

    auto* menu = NewControl<QMenu>(this, "PopupMenu_Options");
    AddMenuItem(*menu, "MenuItem_Load", "&Load from File...",
                [memo] { ShowingErrors([memo] { LoadNames(*memo); }); });
    AddMenuItem(*menu, "MenuItem_Paste", "&Paste from Clipboard",
                [memo] { memo->SetText(UniClipboard().AsWideText()); });
    QToolButton* options =
        NewSpeedButton(this, "SpeedButton_Options", Icon::Menu,
                       "Take the names from a file or the clipboard", "&Options");
    AttachMenu(*options, *menu);
    grid_.AddPane("&New names:", memo, {options});

    grid_.AddWide(bound_.CheckBox("CheckBox_LeaveOriginalExtension",
                                  "Leave the original &extension", p.LeaveOriginalExtension));
}

}  // namespace quillix
