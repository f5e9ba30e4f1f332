#include "ui/dialogs/PresetSaveForm.h"

#include <utility>

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>

#include "engine/Presets.h"
#include "ui/Messages.h"
#include "ui/forms/Controls.h"
#include "unicode/controls/MessageDialog.h"
#include "unicode/controls/UniButton.h"
#include "unicode/controls/UniEdit.h"
#include "utilities/FileNames.h"
#include "utilities/StringRoutines.h"

namespace quillix {

TForm_PresetSave::TForm_PresetSave(Presets& presets, std::function<TRules()> getRules,
                                   QWidget* mainWindow)
    : Dialog("Form_PresetSave", "Save Preset", mainWindow),
      presets_(presets),
      getRules_(std::move(getRules)),
      name_(NewControl<TUniEdit>(this, "LabeledEdit_Name")),
      existing_(NewListBox(this, "ListBox_Presets")) {
    connect(name_, &TUniEdit::textEdited, existing_, &QListWidget::clearSelection);
    connect(existing_, &QListWidget::itemSelectionChanged, this, [this] {
        if (const QString chosen = SelectedText(*existing_); !chosen.isEmpty())
            name_->SetText(chosen);
    });

    QDialogButtonBox* buttons = NewButtonBox(*this);
    AddButton(*buttons, "BitBtn_Save", "&Save", QDialogButtonBox::AcceptRole);
    AddButton(*buttons, "BitBtn_Cancel", "Cancel", QDialogButtonBox::RejectRole);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewCaption("Preset &name:", name_));
    layout->addWidget(name_);
    layout->addWidget(NewCaption("&Existing presets:", existing_));
    layout->addWidget(existing_);
    layout->addWidget(buttons);
    resize(CharacterSize(48, 20));
}

void TForm_PresetSave::accept() {
    const QString name = StripAmpersands(name_->Text());
    if (!IsValidFileName(name)) {
        WideShowMessage(LoadMessage(Message::IncorrectPresetName));
        return;
    }
    presets_.SavePreset(name, getRules_());
    Dialog::accept();
}

void TForm_PresetSave::FormShow() {
    existing_->clear();
    existing_->addItems(presets_.ListPresets());
    name_->SetText(presets_.LastPresetName());
    name_->selectAll();
    name_->setFocus();
}

}  // namespace quillix
