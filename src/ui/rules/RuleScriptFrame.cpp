#include "ui/rules/RuleScriptFrame.h"

#include <QFontDatabase>

#include "engine/SavedTexts.h"
#include "platform/Utf8.h"
#include "ui/forms/KeyHandler.h"
#include "ui/rules/SavedTextsMenu.h"
#include "unicode/controls/MessageDialog.h"
#include "unicode/controls/UniMemo.h"

namespace quillix {
namespace {

constexpr SavedTextsMenu::Texts kTexts{
    .browseItem = Message::BrowseScriptsItem,
    .saveItem = Message::SaveScriptItem,
    .saveTitle = Message::SaveScriptTitle,
    .savePrompt = Message::SaveScriptPrompt,
    .incorrectName = Message::IncorrectScriptName,
};

SavedTextsMenu::Store SavedScripts(Scripts& scripts, TUniMemo& memo, const OpenPath& openFolder) {
    return {
        .names = [&] { return scripts.ListScripts(); },
        .lastName = [&] { return scripts.LastScriptName(); },
        .load =
            [&](const QString& name) {
                if (const auto source = scripts.LoadScript(name))
                    memo.SetText(Widen(*source));
                memo.setFocus();
            },
        .save = [&](const QString& name) { scripts.SaveScript(name, Narrow(memo.Text())); },
        .browse = [&scripts, openFolder] { openFolder(scripts.ScriptsFolder()); },
    };
}

}  // namespace

TFrame_RuleScript::TFrame_RuleScript(TRuleScript& rule, Scripts& scripts,
                                     const FrameServices& services)
    : RuleFrame(rule) {
    auto& p = rule.Parameters;

    memo_ = NewControl<TUniMemo>(this, "Memo_Script");
    memo_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    memo_->setLineWrapMode(TUniMemo::NoWrap);
    bound_.Bind([this, &p] { memo_->SetText(Widen(p.Source)); },
                [this, &p] { p.Source = Narrow(memo_->Text()); });

    QToolButton* compile = NewSpeedButton(this, "SpeedButton_CompileAndRun", Icon::Compile,
                                          "Check the script without running it", "Try to &Compile");
    connect(compile, &QToolButton::clicked, this,
            [this] { ShowingErrors([this] { TryToCompile(); }); });

    QToolButton* saved = NewSpeedButton(this, "SpeedButton_Scripts", Icon::Menu,
                                        "Load or save a script", "Scri&pts");
    auto* menu = new SavedTextsMenu("PopupMenu_Scripts", kTexts,
                                    SavedScripts(scripts, *memo_, services.openFolder), this);
    AttachMenu(*saved, *menu);
    OnKey(*memo_, Qt::CTRL | Qt::Key_S, [menu] { menu->Save(); });

    grid_.AddPane("&Script:", memo_, {compile, saved, HelpButton("Script.html", services)});
    grid_.AddWide(NewNote(this, "Label_Note",
                          "FileName holds the name to change, and FilePath the file's full path."));
}

void TFrame_RuleScript::TryToCompile() const {
    const std::unique_ptr<TRule> trial = Rule().Create();
    if (static_cast<TRuleScript&>(*trial).SetSourceAndPrepare(Narrow(memo_->Text())))
        WideMessageDlg(LoadMessage(Message::Compiled), TMsgDlgType::mtInformation);
    else
        WideMessageDlg(trial->Failures().firstError, TMsgDlgType::mtError);
}

}  // namespace quillix
