#include "ui/rules/RuleExtensionFrame.h"

namespace quillix {

TFrame_RuleExtension::TFrame_RuleExtension(TRuleExtension& rule) : RuleFrame(rule) {
    ExtensionParameters& p = rule.Parameters;

    grid_.AddField("New &extension:", bound_.Edit("Edit_Extension", p.Extension));
    grid_.AddLine(
        NewNote(this, "Label_Note", "Without the dot. Leave it empty to remove the extension."));

    grid_.AddSection("Options:");
    grid_.AddOption(
        bound_.CheckBox("CheckBox_ExtensionAppend", "&Append to the whole name", p.Append));
}

}  // namespace quillix
