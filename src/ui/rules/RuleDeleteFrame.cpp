#include "ui/rules/RuleDeleteFrame.h"

namespace quillix {

TFrame_RuleDelete::TFrame_RuleDelete(TRuleDelete& rule) : RuleFrame(rule) {
    DeleteParameters& p = rule.Parameters;

    grid_.AddSection("From:");
    grid_.AddOption(
        {bound_.RadioButton("RadioButton_DeleteFromPosition", "&Position:", p.From,
                            DeleteFrom::Position),
         bound_.SpinEdit("SpinEdit_DeleteFromPosition", p.FromPosition, kPositionRange)});
    grid_.AddOption({bound_.RadioButton("RadioButton_DeleteFromDelimiter", "&Delimiter:", p.From,
                                        DeleteFrom::Delimiter),
                     bound_.Edit("Edit_DeleteFromDelimiter", p.FromDelimiter)});

    grid_.AddSection("Until:");
    grid_.AddOption(
        {bound_.RadioButton("RadioButton_DeleteUntilCount", "&Count:", p.Until, DeleteUntil::Count),
         bound_.SpinEdit("SpinEdit_DeleteUntilCount", p.UntilCount, kPositionRange)});
    grid_.AddOption({bound_.RadioButton("RadioButton_DeleteUntilDelimiter", "De&limiter:", p.Until,
                                        DeleteUntil::Delimiter),
                     bound_.Edit("Edit_DeleteUntilDelimiter", p.UntilDelimiter)});
    grid_.AddOption(
        bound_.RadioButton("RadioButton_DeleteUntilEnd", "&The end", p.Until, DeleteUntil::End));

    grid_.AddSection("Options:");
    grid_.AddOption(bound_.CheckBox("CheckBox_DeleteRightToLeft", "&Right to left", p.RightToLeft));
    grid_.AddOption(SkipExtensionBox("CheckBox_DeleteSkipExtension", p.SkipExtension));
}

}  // namespace quillix
