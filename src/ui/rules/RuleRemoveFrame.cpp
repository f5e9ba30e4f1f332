#include "ui/rules/RuleRemoveFrame.h"

namespace quillix {

TFrame_RuleRemove::TFrame_RuleRemove(TRuleRemove& rule) : OccurrencesFrame(rule) {
    RemoveParameters& p = rule.Parameters;

    TUniEdit* text = bound_.Edit("Edit_Remove", p.Text);
    grid_.AddField("&Remove:", text, {SeparatorButton({text})});
    AddOccurrenceOptions(p.Which, p.CaseSensitive, p.SkipExtension);
}

}  // namespace quillix
