#include "ui/dialogs/AnalyzeForm.h"

#include <utility>

#include <QBoxLayout>
#include <QStatusBar>

#include "platform/Exception.h"
#include "ui/Messages.h"
#include "ui/forms/Controls.h"
#include "unicode/controls/UniButton.h"
#include "unicode/controls/UniLabel.h"
#include "unicode/controls/UniMemo.h"

namespace quillix {

TForm_Analyze::TForm_Analyze(std::function<TRules()> getRules, QWidget* mainWindow)
    : Dialog("Form_Analyze", "Analyze", mainWindow),
      getRules_(std::move(getRules)),
      status_(NewStatusBar(this)) {
    auto* layout = new QVBoxLayout(this);
    input_ = AddMemo("TextIn", "&Sample text:");
    output_ = AddMemo("TextOut", "&Result of all rules:");
    output_->setReadOnly(true);
    connect(input_, &TUniMemo::cursorPositionChanged, this, &TForm_Analyze::UpdateCaretStatus);
    connect(input_, &TUniMemo::selectionChanged, this, &TForm_Analyze::UpdateCaretStatus);

    QDialogButtonBox* buttons = NewButtonBox(*this);
    TUniButton* test =
        AddButton(*buttons, "BitBtn_Test", "&Apply Rules", QDialogButtonBox::ActionRole);
    test->setDefault(true);
    connect(test, &TUniButton::clicked, this, [this] { ShowingErrors([this] { Test(); }); });
    AddButton(*buttons, "BitBtn_Cancel", "Close", QDialogButtonBox::RejectRole);
    layout->addLayout(NewFooter(*status_, *buttons));
    resize(CharacterSize(84, 18));
}

TUniMemo* TForm_Analyze::AddMemo(const QString& name, const QString& caption) {
    auto* label = NewControl<TUniLabel>(this, "Label_" + name, caption);
    auto* memo = NewControl<TUniMemo>(this, "Memo_" + name);
    label->SetFocusControl(memo);
    layout()->addWidget(label);
    layout()->addWidget(memo);
    return memo;
}

void TForm_Analyze::ShowWith(const QString& text) {
    output_->clear();
    if (!text.isEmpty())
        input_->SetText(text);
    if (!isVisible())
        ShowModal();
}

void TForm_Analyze::FormShow() {
    input_->selectAll();
    input_->setFocus();
    UpdateCaretStatus();
}

void TForm_Analyze::Test() {
    output_->clear();
    const TRules rules = getRules_();
    for (const auto& rule : rules)
        rule->Prepare();

    QString text = input_->Text();
    for (const auto& rule : rules)
        rule->Apply(text, {});
    output_->SetText(text);

    for (const auto& rule : rules) {
        if (const RuleFailures failures = rule->Failures(); failures.fileCount > 0)
            throw Exception(failures.firstError);
    }
}

void TForm_Analyze::UpdateCaretStatus() {
    const int position = input_->GetSelStart() + 1;
    const int length = input_->GetSelLength();
    status_->showMessage(length > 0 ? LoadMessage(Message::SelectionStatus, {position, length})
                                    : LoadMessage(Message::CursorStatus, {position}));
}

}  // namespace quillix
