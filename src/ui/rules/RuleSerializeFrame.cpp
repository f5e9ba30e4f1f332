#include "ui/rules/RuleSerializeFrame.h"

#include <QLabel>

namespace quillix {
namespace {

constexpr BoundControls::Range kIndexRange{0, 999'999'999, 0};
constexpr BoundControls::Range kStepRange{-99'999'999, 99'999'999, 1};

}  // namespace

TFrame_RuleSerialize::TFrame_RuleSerialize(TRuleSerialize& rule) : RuleFrame(rule) {
    SerializeParameters& p = rule.Parameters;

    grid_.AddSection("Numbers:");
    grid_.AddOption(
        {bound_.RadioButton("RadioButton_SerializeTypeIncremental", "&Incremental:", p.Type,
                            SerializeType::Incremental),
         new QLabel("from"), bound_.SpinEdit("SpinEdit_SerializeIndex", p.Index, kIndexRange),
         new QLabel("step"), bound_.SpinEdit("SpinEdit_SerializeStep", p.Step, kStepRange)});
    grid_.AddDetail(bound_.CheckBox("CheckBox_ResetIfFolderChanges", "Reset if the &folder changes",
                                    p.ResetIfFolderChanges));
    grid_.AddOption({bound_.RadioButton("RadioButton_SerializeTypeRandom", "&Random:", p.Type,
                                        SerializeType::Random),
                     bound_.SpinEdit("SpinEdit_SerializeLength", p.Length, kPositionRange),
                     new QLabel("digits")});
    grid_.AddDetail(bound_.CheckBox("CheckBox_SerializeUnique", "&Unique if possible", p.Unique));
    grid_.AddOption(
        {bound_.CheckBox("CheckBox_SerializePadToLength", "Pad with &zeros to:", p.PadToLength),
         bound_.SpinEdit("SpinEdit_SerializePadToLength", p.PadToLengthValue, kPositionRange),
         new QLabel("digits")});

    grid_.AddSection("Where:");
    grid_.AddOption(bound_.RadioButton("RadioButton_SerializePrefix", "&Prefix", p.Where,
                                       SerializeWhere::Prefix));
    AddSuffixOption("RadioButton_SerializeSuffix", "RadioButton_SerializeAtSuffixSkipExtension",
                    p.Where);
    grid_.AddOption({bound_.RadioButton("RadioButton_SerializePosition", "P&osition:", p.Where,
                                        SerializeWhere::Position),
                     bound_.SpinEdit("SpinEdit_SerializePosition", p.Position, kPositionRange)});
}

}  // namespace quillix
