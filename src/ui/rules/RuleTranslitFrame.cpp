#include "ui/rules/RuleTranslitFrame.h"

#include "engine/SavedTexts.h"
#include "platform/Conversions.h"
#include "ui/rules/SavedTextsMenu.h"
#include "unicode/controls/UniMemo.h"

namespace quillix {
namespace {

constexpr SavedTextsMenu::Texts kTexts{
    .browseItem = Message::BrowseTranslitsItem,
    .saveItem = Message::SaveTranslitItem,
    .saveTitle = Message::SaveTranslitTitle,
    .savePrompt = Message::SaveTranslitPrompt,
    .incorrectName = Message::IncorrectTranslitName,
};

SavedTextsMenu::Store SavedAlphabets(Translits& translits, TUniMemo& memo,
                                     const OpenPath& openFolder) {
    return {
        .names = [&] { return translits.ListTranslits(); },
        .lastName = [&] { return translits.LastTranslitName(); },
        .load =
            [&](const QString& name) {
                memo.SetText(Trim(translits.LoadTranslit(name)));
                memo.setFocus();
            },
        .save = [&](const QString& name) { translits.SaveTranslit(name, memo.Text()); },
        .browse = [&translits, openFolder] { openFolder(translits.TranslitsFolder()); },
    };
}

}  // namespace

TFrame_RuleTranslit::TFrame_RuleTranslit(TRuleTranslit& rule, Translits& translits,
                                         const FrameServices& services)
    : RuleFrame(rule) {
    using enum TranslitDirection;
    TranslitParameters& p = rule.Parameters;

    auto* memo = NewControl<TUniMemo>(this, "Memo_Alphabet");
    memo->setPlaceholderText("One pair a line, such as\nж=zh\nß=ss");
    bound_.Bind([&p, memo] { memo->SetText(p.Alphabet); },
                [&p, memo] { p.Alphabet = memo->Text(); });

    QToolButton* saved = NewSpeedButton(this, "SpeedButton_Translits", Icon::Menu,
                                        "Load or save an alphabet", "&Translits");
    auto* menu = new SavedTextsMenu("PopupMenu_Translits", kTexts,
                                    SavedAlphabets(translits, *memo, services.openFolder), this);
    AttachMenu(*saved, *menu);
    grid_.AddPane("&Alphabet:", memo, {saved});

    grid_.AddSection("Direction:");
    QRadioButton* forward =
        bound_.RadioButton("RadioButton_DirectionForward", "&Forward", p.Direction, Forward);
    grid_.AddOptionRow({forward, bound_.RadioButton("RadioButton_DirectionBackward", "&Backward",
                                                    p.Direction, Backward)});
    bound_.Bind([&p, forward] { forward->setChecked(p.Direction != Backward); }, [] {});

    grid_.AddSection("Options:");
    grid_.AddOption(SkipExtensionBox("CheckBox_SkipExtension", p.SkipExtension));
}

}  // namespace quillix
