#include "ui/rules/RuleInsertFrame.h"

namespace quillix {

TFrame_RuleInsert::TFrame_RuleInsert(TRuleInsert& rule, const FrameServices& services)
    : RuleFrame(rule) {
    using enum InsertWhere;
    InsertParameters& p = rule.Parameters;

    TUniEdit* text = bound_.Edit("Edit_Insert", p.Text);
    grid_.AddField("&Insert:", text, {MetaTagButton("SpeedButton_InsertMetaTag", text, services)});

    grid_.AddSection("Where:");
    grid_.AddOption(bound_.RadioButton("RadioButton_InsertPrefix", "&Prefix", p.Where, Prefix));
    AddSuffixOption("RadioButton_InsertSuffix", "CheckBox_InsertSkipExtension", p.Where);
    grid_.AddOption(
        {bound_.RadioButton("RadioButton_InsertPosition", "P&osition:", p.Where, Position),
         bound_.SpinEdit("SpinEdit_InsertPosition", p.Position, kPositionRange)});
    grid_.AddOption(
        {bound_.RadioButton("RadioButton_InsertAfterText", "&After text:", p.Where, AfterText),
         bound_.Edit("Edit_InsertAfterText", p.InsertAfterText)});
    grid_.AddOption(
        {bound_.RadioButton("RadioButton_InsertBeforeText", "&Before text:", p.Where, BeforeText),
         bound_.Edit("Edit_InsertBeforeText", p.InsertBeforeText)});
}

}  // namespace quillix
