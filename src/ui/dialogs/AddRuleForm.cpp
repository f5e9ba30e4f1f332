#include "ui/dialogs/AddRuleForm.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QStackedWidget>

#include "engine/rules/RuleRegistry.h"
#include "ui/Messages.h"
#include "ui/dialogs/HelpStringForm.h"
#include "ui/dialogs/MetaTagsForm.h"
#include "ui/rules/RuleFrame.h"
#include "ui/rules/RuleFrames.h"
#include "unicode/controls/MessageDialog.h"
#include "unicode/controls/UniButton.h"

namespace quillix {
namespace {

constexpr TModalResult kAddResult = TModalResult::mrYes;
constexpr int kDescriptionGap = 12;

}  // namespace

TForm_AddRule::TForm_AddRule(const RuleRegistry& registry, Settings& settings, Translits& translits,
                             Scripts& scripts, const QString& programFolder,
                             const OpenPath& openFolder, QWidget* mainWindow)
    : Dialog("Form_AddRule", {}, mainWindow), registry_(registry) {
    auto* layout = new QGridLayout(this);
    layout->addWidget(CreateTypeList(), 0, 0);
    layout->addWidget(CreateConfiguration(), 0, 1);

    // Only a window that belongs to this one can be used while this one is modal.
    auto* picker = new TForm_MetaTags(this);
    auto* help = new TForm_HelpString(programFolder, this);
    const FrameServices services{
        .insertMetaTag =
            [&settings, picker](TUniEdit& edit) { InsertMetaTagIntoEdit(edit, settings, *picker); },
        .showHelp = [help](const QString& page) { help->ShowHelp(page); },
        .openFolder = openFolder,
    };
    for (const auto& prototype : registry.RulePrototypes()) {
        types_->addItem(prototype->Name());
        frames_->addWidget(CreateRuleFrame(*prototype, translits, scripts, services).release());
    }
    layout->addWidget(CreateButtons(), 1, 0, 1, 2);

    SetEditMode(false);
    types_->setCurrentRow(0);
    resize(CharacterSize(100, 26).expandedTo(sizeHint()));
    setMinimumSize(size());
}

QWidget* TForm_AddRule::CreateTypeList() {
    types_ = NewListBox(this, "ListBox_Rules");
    types_->setAccessibleName("Type of rule");
    types_->setFixedWidth(CharacterSize(17, 0).width());
    connect(types_, &QListWidget::currentRowChanged, this, &TForm_AddRule::SelectRule);
    connect(types_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* menu = NewControl<QMenu>(this, "PopupMenu_GlobalRules");
    AddMenuItem(*menu, "MenuItem_RuleDescription", "Description", [this] { ShowDescription(); });
    AttachContextMenu(*types_, *menu);
    return types_;
}

QWidget* TForm_AddRule::CreateConfiguration() {
    auto* group = NewControl<QGroupBox>(this, "GroupBox_Configuration", " Configuration: ");
    description_ = NewNote(group, "Label_Description", {});
    frames_ = new QStackedWidget(group);

    auto* layout = new QVBoxLayout(group);
    layout->setSpacing(kDescriptionGap);
    layout->addWidget(description_);
    layout->addWidget(frames_, 1);
    return group;
}

QWidget* TForm_AddRule::CreateButtons() {
    QDialogButtonBox* box = NewButtonBox(*this);
    add_ = AddButton(*box, "BitBtn_Add", {}, QDialogButtonBox::AcceptRole);
    AddButton(*box, "BitBtn_Close", "Close", QDialogButtonBox::RejectRole);
    return box;
}

TRule* TForm_AddRule::AskForNewRule() {
    return ShowModal() == kAddResult ? &CurrentFrame().Rule() : nullptr;
}

TRule* TForm_AddRule::AskToEditRule(const TRule& rule) {
    TRule* prototype = FindRuleByName(registry_.RulePrototypes(), rule.Name());
    if (!prototype)
        return nullptr;
    prototype->SetConfig(rule.GetConfig());
    types_->setCurrentItem(types_->findItems(prototype->Name(), Qt::MatchExactly).first());
    SetEditMode(true);
    return AskForNewRule();
}

void TForm_AddRule::accept() {
    SetModalResult(kAddResult);
}

void TForm_AddRule::done(int result) {
    if (!StoreFrame() && result == static_cast<int>(kAddResult))
        return;
    Dialog::done(result);
    SetEditMode(false);
}

void TForm_AddRule::FormShow() {
    CurrentFrame().WriteToFrame();
    if (types_->isEnabled())
        types_->setFocus();
    else
        CurrentFrame().FocusFirstControl();
}

// Minimised alone, this window would leave the main one on the screen and deaf.
void TForm_AddRule::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && isMinimized() && parentWidget())
        parentWidget()->showMinimized();
    Dialog::changeEvent(event);
}

void TForm_AddRule::SetEditMode(bool edit) {
    types_->setEnabled(!edit);
    SetCaption(LoadMessage(edit ? Message::EditRule : Message::AddRule));
    add_->SetCaption(LoadMessage(edit ? Message::SaveRule : Message::AddRule));
}

void TForm_AddRule::SelectRule(int index) {
    if (isVisible())
        StoreFrame();
    frames_->setCurrentIndex(index);
    CurrentFrame().WriteToFrame();
    description_->setText(CurrentFrame().Rule().Description());
}

bool TForm_AddRule::StoreFrame() const {
    return ShowingErrors([this] { CurrentFrame().ReadFromFrame(); });
}

void TForm_AddRule::ShowDescription() const {
    const TRule& rule = CurrentFrame().Rule();
    WideMessageDlg(rule.Name() + ": " + rule.Description(), TMsgDlgType::mtInformation);
}

RuleFrame& TForm_AddRule::CurrentFrame() const {
    return static_cast<RuleFrame&>(*frames_->currentWidget());
}

}  // namespace quillix
