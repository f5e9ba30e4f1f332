#include "ui/dialogs/PresetsManagerForm.h"

#include <algorithm>
#include <utility>

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include "engine/Presets.h"
#include "ui/Messages.h"
#include "ui/forms/Controls.h"
#include "ui/forms/KeyHandler.h"
#include "unicode/controls/Hotkeys.h"
#include "unicode/controls/InputQuery.h"
#include "unicode/controls/MessageDialog.h"
#include "unicode/controls/UniButton.h"
#include "unicode/runtime/WideFileSystem.h"
#include "utilities/FileContent.h"
#include "utilities/FileNames.h"
#include "utilities/StringRoutines.h"

namespace quillix {
namespace {

constexpr Qt::Key kNoKey = Qt::Key_unknown;

bool Confirm(const QString& question, TMsgDlgType type) {
    return WideMessageDlg(question, type, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbCancel}) ==
           TModalResult::mrYes;
}

void ReportFailure(Message message, const QString& name) {
    WideMessageDlg(LoadMessage(message, {name}), TMsgDlgType::mtError);
}

}  // namespace

TForm_PresetsManager::TForm_PresetsManager(Presets& presets,
                                           std::function<void(const TRules&)> setRules,
                                           OpenPath openInEditor, QWidget* mainWindow)
    : Dialog("Form_PresetsManager", "Presets Manager", mainWindow),
      presets_(presets),
      setRules_(std::move(setRules)),
      openInEditor_(std::move(openInEditor)),
      list_(NewListBox(this, "ListBox_Presets")) {
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this] { RunOnSelected(&TForm_PresetsManager::Load); });

    QLabel* folder = NewNote(this, "Label_PresetsFolder", ' ' + presets.PresetsFolder());
    folder->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QGridLayout(this);
    layout->addWidget(list_, 0, 0);
    layout->addLayout(CreateCommands(), 0, 1);
    layout->addWidget(folder, 1, 0, 1, 2);
    layout->setRowStretch(0, 1);
    resize(CharacterSize(62, 20));
}

QBoxLayout* TForm_PresetsManager::CreateCommands() {
    using Self = TForm_PresetsManager;
    auto* column = new QVBoxLayout;
    column->addWidget(NewCommand("Load", "&Load", Icon::Load, Qt::Key_Return, &Self::Load));
    column->addWidget(NewCommand("Copy", "&Copy", Icon::Duplicate, kNoKey, &Self::Copy));
    column->addWidget(NewCommand("Rename", "&Rename...", Icon::Rename, Qt::Key_F2, &Self::Rename));
    column->addWidget(NewCommand("Edit", "&Edit...", Icon::Edit, Qt::Key_F4, &Self::Edit));
    column->addWidget(
        NewCommand("Delete", "&Delete...", Icon::Delete, Qt::Key_Delete, &Self::Delete));
    column->addStretch();

    auto* close = NewControl<TUniButton>(this, "BitBtn_Close", "Close");
    close->setAutoDefault(false);
    connect(close, &TUniButton::clicked, this, &QDialog::reject);
    column->addWidget(close);
    return column;
}

QWidget* TForm_PresetsManager::NewCommand(const QString& name, const QString& caption, Icon icon,
                                          Qt::Key key, Command command) {
    const auto run = [this, command] { RunOnSelected(command); };
    const QString hint = key == kNoKey ? name : name + " (" + WideShortCutToText(key) + ')';
    QToolButton* button = NewSpeedButton(this, "SpeedButton_" + name, icon, hint, caption);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    button->setEnabled(false);
    connect(button, &QToolButton::clicked, this, run);
    connect(list_, &QListWidget::itemSelectionChanged, button,
            [this, button] { button->setEnabled(!list_->selectedItems().isEmpty()); });
    if (key != kNoKey)
        OnKey(*this, key, run);
    return button;
}

void TForm_PresetsManager::FormShow() {
    FillList({});
    list_->setFocus();
}

void TForm_PresetsManager::RunOnSelected(Command command) {
    if (!list_->selectedItems().isEmpty())
        (this->*command)(SelectedText(*list_));
}

void TForm_PresetsManager::FillList(const QString& selected) {
    const QStringList names = presets_.ListPresets();
    list_->clear();
    list_->addItems(names);
    list_->setCurrentRow(std::max(static_cast<int>(names.indexOf(selected)), 0));
}

void TForm_PresetsManager::Load(const QString& name) {
    if (const auto rules = presets_.LoadPreset(name))
        setRules_(*rules);
}

void TForm_PresetsManager::Copy(const QString& name) {
    if (Uni_CopyFileW(presets_.PresetPath(name), presets_.PresetPath(name + " copy"), true))
        FillList(name);
    else
        ReportFailure(Message::PresetNotCopied, name);
}

void TForm_PresetsManager::Rename(const QString& name) {
    QString newName = name;
    if (!WideInputQuery(LoadMessage(Message::RenamePresetTitle),
                        LoadMessage(Message::RenamePresetPrompt), newName))
        return;
    newName = StripAmpersands(newName);
    if (newName.isEmpty())
        return;

    if (!IsValidFileName(newName))
        WideShowMessage(LoadMessage(Message::IncorrectPresetName));
    else if (Uni_MoveFileW(presets_.PresetPath(name), presets_.PresetPath(newName)))
        FillList(newName);
    else
        ReportFailure(Message::PresetNotRenamed, name);
}

void TForm_PresetsManager::Edit(const QString& name) {
    if (Confirm(LoadMessage(Message::ConfirmEditPreset), TMsgDlgType::mtWarning))
        openInEditor_(presets_.PresetPath(name));
}

void TForm_PresetsManager::Delete(const QString& name) {
    if (!Confirm(LoadMessage(Message::ConfirmDeletePreset, {name}), TMsgDlgType::mtConfirmation))
        return;
    if (WideDeleteFileForce(presets_.PresetPath(name)))
        FillList({});
    else
        ReportFailure(Message::PresetNotDeleted, name);
}

}  // namespace quillix
