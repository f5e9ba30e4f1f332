#include "ui/rules/OccurrencesFrame.h"

namespace quillix {

QToolButton* OccurrencesFrame::SeparatorButton(const QList<TUniEdit*>& edits) {
    QToolButton* button = NewSpeedButton(this, "SpeedButton_" + Rule().Name() + "AddSeparator",
                                         Icon::Separator, "Add a separator, to give several texts");
    connect(button, &QToolButton::clicked, this, [edits] {
        for (TUniEdit* edit : edits)
            edit->SetText(edit->Text().append(kPartSeparator));
        edits.first()->setFocus();
        edits.first()->end(false);
    });
    return button;
}

void OccurrencesFrame::AddOccurrenceOptions(Occurrence& which, bool& caseSensitive,
                                            bool& skipExtension) {
    const QString name = "RadioButton_" + Rule().Name();
    grid_.AddSection("Occurrences:");
    grid_.AddOption(bound_.RadioButton(name + "All", "&All", which, Occurrence::All));
    grid_.AddOption(bound_.RadioButton(name + "First", "&First", which, Occurrence::First));
    grid_.AddOption(bound_.RadioButton(name + "Last", "&Last", which, Occurrence::Last));

    grid_.AddSection("Options:");
    grid_.AddOption(CaseSensitiveBox(caseSensitive));
    grid_.AddOption(SkipExtensionBox("CheckBox_SkipExtension", skipExtension));
}

}  // namespace quillix
