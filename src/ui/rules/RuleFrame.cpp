#include "ui/rules/RuleFrame.h"

#include <QLayout>

#include "ui/forms/KeyHandler.h"

namespace quillix {

RuleFrame::RuleFrame(TRule& rule) : rule_(rule) {
    setObjectName("Frame_Rule" + rule.Name());
    layout()->setContentsMargins({});
}

void RuleFrame::FocusFirstControl() {
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const auto* radio = qobject_cast<QRadioButton*>(control);
        if (control->isEnabled() && (control->focusPolicy() & Qt::TabFocus) &&
            (!radio || radio->isChecked())) {
            control->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

QCheckBox* RuleFrame::SkipExtensionBox(const QString& name, bool& skipExtension) {
    QCheckBox* box = bound_.CheckBox(name, "Skip &extension", skipExtension);
    UniControl_SetHint(*box, "Leave the extension as it is");
    return box;
}

QCheckBox* RuleFrame::CaseSensitiveBox(bool& caseSensitive) {
    return bound_.CheckBox("CheckBox_CaseSensitive", "&Case sensitive", caseSensitive);
}

QToolButton* RuleFrame::MetaTagButton(const QString& name, TUniEdit* edit,
                                      const FrameServices& services) {
    const auto insert = [edit, insertMetaTag = services.insertMetaTag] { insertMetaTag(*edit); };
    QToolButton* button = NewSpeedButton(this, name, Icon::MetaTag, "Insert a meta tag (Ctrl+Ins)");
    connect(button, &QToolButton::clicked, this, insert);
    OnKey(*edit, Qt::CTRL | Qt::Key_Insert, insert);
    return button;
}

QToolButton* RuleFrame::HelpButton(const QString& page, const FrameServices& services) {
    QToolButton* button =
        NewSpeedButton(this, "SpeedButton_Help", Icon::Help, "Show the reference");
    connect(button, &QToolButton::clicked, this, [page, show = services.showHelp] { show(page); });
    return button;
}

}  // namespace quillix
