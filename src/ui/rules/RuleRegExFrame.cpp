#include "ui/rules/RuleRegExFrame.h"

namespace quillix {

TFrame_RuleRegEx::TFrame_RuleRegEx(TRuleRegEx& rule, const FrameServices& services)
    : RuleFrame(rule) {
    RegExParameters& p = rule.Parameters;

    TUniEdit* expression = bound_.Edit("Edit_Expression", p.Expression);
    TUniEdit* replace = bound_.Edit("Edit_Replace", p.Replace);
    grid_.AddField("E&xpression:", expression, {HelpButton("RegEx.html", services)});
    grid_.AddField("&Replace:", replace);
    grid_.AddLine(NewNote(this, "Label_Note",
                          "$1, $2 and so on stand for what the groups in brackets matched."));

    grid_.AddSection("Options:");
    grid_.AddOption(CaseSensitiveBox(p.CaseSensitive));
    grid_.AddOption(SkipExtensionBox("CheckBox_SkipExtension", p.SkipExtension));
}

}  // namespace quillix
