#include "ui/rules/RuleCleanUpFrame.h"

namespace quillix {

TFrame_RuleCleanUp::TFrame_RuleCleanUp(TRuleCleanUp& rule) : RuleFrame(rule) {
    CleanUpParameters& p = rule.Parameters;

    grid_.AddSection("Strip out brackets:");
    grid_.AddOptionRow(
        {bound_.CheckBox("CheckBox_BracketsRound", "&Round (...)", p.BracketsRound),
         bound_.CheckBox("CheckBox_BracketsSquare", "&Square [...]", p.BracketsSquare),
         bound_.CheckBox("CheckBox_BracketsCurvy", "&Curly {...}", p.BracketsCurvy)});

    grid_.AddSection("Replace with spaces:");
    grid_.AddOption(bound_.CheckBox("CheckBox_SpacesDot", "&Dot (.)", p.SpacesDot));
    grid_.AddOption(bound_.CheckBox("CheckBox_SpacesComma", "Co&mma (,)", p.SpacesComma));
    grid_.AddOption(
        bound_.CheckBox("CheckBox_SpacesUnderscore", "&Underscore (_)", p.SpacesUnderscore));
    grid_.AddOption(bound_.CheckBox("CheckBox_SpacesPlus", "&Plus (+)", p.SpacesPlus));
    grid_.AddOption(bound_.CheckBox("CheckBox_SpacesWeb", "&Web space (%20)", p.SpacesWeb));

    grid_.AddSection("Options:");
    grid_.AddOption(bound_.CheckBox("CheckBox_SpacesSkipVersions",
                                    "Skip &version numbers, such as 1.2.3", p.SpacesSkipVersions));
    grid_.AddOption(bound_.CheckBox("CheckBox_SpacesFix",
                                    "&Fix spaces: none doubled, none at the ends", p.SpacesFix));
    grid_.AddOption(SkipExtensionBox("CheckBox_SkipExtension", p.SkipExtension));
}

}  // namespace quillix
