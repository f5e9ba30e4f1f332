#include "ui/rules/RuleCaseFrame.h"

#include <QButtonGroup>
#include <QEvent>

namespace quillix {

TFrame_RuleCase::TFrame_RuleCase(TRuleCase& rule) : RuleFrame(rule) {
    using enum CaseChange;
    CaseParameters& p = rule.Parameters;

    grid_.AddSection("Change to:");
    const auto addChange = [&](const QString& name, const QString& caption, CaseChange change) {
        QRadioButton* button =
            bound_.RadioButton("RadioButton_Case" + name, caption, p.What, change);
        button->installEventFilter(this);
        changes_ = button->group();
        grid_.AddOption(button);
    };
    addChange("Capitalize", "&Capitalize Every Word", Capitalize);
    addChange("AllLower", "all &lower case", AllLower);
    addChange("AllUpper", "ALL &UPPER CASE", AllUpper);
    addChange("Invert", "&iNVERT cASE", Invert);
    addChange("FirstLetterCapital", "&First letter capital", FirstLetterCapital);
    bound_.Bind(
        [this, &p] {
            if (p.What == None)
                ChooseNoChange();
        },
        [this, &p] {
            if (!changes_->checkedButton())
                p.What = None;
        });
    grid_.AddLine(NewNote(this, "Label_Note", "Double-click the chosen one to choose none."));

    grid_.AddSection("Options:");
    grid_.AddOption(SkipExtensionBox("CheckBox_CaseSkipExtension", p.SkipExtension));
    grid_.AddOption(bound_.CheckBox("CheckBox_CaseExtensionAlwaysLowerCase",
                                    "Extension &always lower case", p.ExtensionAlwaysLowerCase));
    grid_.AddOption({bound_.CheckBox("CheckBox_CaseForce", "F&orce case of:", p.ForceCase),
                     bound_.Edit("Edit_CaseForce", p.FragmentsText)});
    grid_.AddLine(NewNote(this, "StaticText_CaseForceHint",
                          "Fragments separated by spaces, such as: CD DVD MP3"));
}

bool TFrame_RuleCase::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonDblClick || watched != changes_->checkedButton())
        return false;
    ChooseNoChange();
    return true;
}

void TFrame_RuleCase::ChooseNoChange() {
    changes_->setExclusive(false);
    for (QAbstractButton* button : changes_->buttons())
        button->setChecked(false);
    changes_->setExclusive(true);
}

}  // namespace quillix
