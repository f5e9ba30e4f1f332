#include "ui/rules/RuleStripFrame.h"

namespace quillix {

TFrame_RuleStrip::TFrame_RuleStrip(TRuleStrip& rule) : RuleFrame(rule) {
    StripParameters& p = rule.Parameters;

    grid_.AddSection("Strip:");
    AddFixedSet("Digits", "&Digits:", p.CheckDigits, StripParameters::Digits);
    AddFixedSet("Symbols", "&Symbols:", p.CheckSymbols, StripParameters::Symbols);
    AddFixedSet("Brackets", "&Brackets:", p.CheckBrackets, StripParameters::Brackets);
    grid_.AddOption(
        {bound_.CheckBox("CheckBox_StripUserDefined", "&User defined:", p.CheckUserDefined),
         bound_.Edit("Edit_StripUserDefined", p.TextUserDefined)});

    grid_.AddSection("Options:");
    grid_.AddOption(SkipExtensionBox("CheckBox_StripSkipExtension", p.SkipExtension));
}

void TFrame_RuleStrip::AddFixedSet(const QString& name, const QString& caption, bool& checked,
                                   QStringView characters) {
    QCheckBox* box = bound_.CheckBox("CheckBox_Strip" + name, caption, checked);
    auto* edit = NewControl<TUniEdit>(this, "Edit_Strip" + name);
    edit->SetText(characters.toString());
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    grid_.AddOptionWithInfo(box, edit);
}

}  // namespace quillix
