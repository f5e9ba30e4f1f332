#include "ui/rules/RuleReplaceFrame.h"

namespace quillix {

TFrame_RuleReplace::TFrame_RuleReplace(TRuleReplace& rule, const FrameServices& services)
    : OccurrencesFrame(rule) {
    ReplaceParameters& p = rule.Parameters;

    TUniEdit* what = bound_.Edit("Edit_ReplaceWhat", p.TextWhat);
    TUniEdit* with = bound_.Edit("Edit_ReplaceWith", p.TextWith);
    grid_.AddField("Fi&nd:", what, {SeparatorButton({what, with})});
    grid_.AddField("&Replace:", with,
                   {MetaTagButton("SpeedButton_ReplaceWithMetaTag", with, services)});
    AddOccurrenceOptions(p.Which, p.CaseSensitive, p.SkipExtension);
}

}  // namespace quillix
