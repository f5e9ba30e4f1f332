#include "unicode/controls/InputQuery.h"

#include <algorithm>

#include <QBoxLayout>
#include <QDialogButtonBox>

#include "unicode/controls/UniButton.h"
#include "unicode/controls/UniEdit.h"
#include "unicode/controls/UniForm.h"
#include "unicode/controls/UniLabel.h"

namespace quillix {
namespace {

constexpr qsizetype kMaxAnswerLength = 255;
constexpr int kWidthInCharacters = 55;

class InputQueryForm : public TUniForm {
public:
    InputQueryForm(const QString& caption, const QString& prompt, const QString& value)
        : TUniForm(FrontWindow()), edit_(new TUniEdit(this)) {
        setObjectName("InputQuery");
        SetCaption(caption);

        auto* label = new TUniLabel(prompt, this);
        label->setObjectName("Prompt");
        label->setWordWrap(true);

        edit_->setObjectName("Edit");
        edit_->setFixedWidth(kWidthInCharacters * fontMetrics().averageCharWidth());
        // The limit is on typing: a longer default, such as a deep path, is offered whole.
        edit_->setMaxLength(static_cast<int>(std::max(kMaxAnswerLength, value.size())));
        edit_->SetText(value);
        edit_->selectAll();
        edit_->setFocus();

        auto* layout = new QVBoxLayout(this);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->addWidget(label);
        layout->addWidget(edit_);
        layout->addSpacing(layout->spacing());
        layout->addWidget(CreateButtons());
        MoveToScreenCenter();
    }

    QString Answer() const { return edit_->Text(); }

private:
    QDialogButtonBox* CreateButtons() {
        auto* box = new QDialogButtonBox(this);
        const auto add = [&](const char* name, QDialogButtonBox::ButtonRole role) {
            auto* button = new TUniButton(name);
            button->setObjectName(name);
            box->addButton(button, role);
        };
        add("OK", QDialogButtonBox::AcceptRole);
        add("Cancel", QDialogButtonBox::RejectRole);
        connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
        return box;
    }

    TUniEdit* edit_;
};

}  // namespace

bool WideInputQuery(const QString& caption, const QString& prompt, QString& value) {
    InputQueryForm form(caption, prompt, value);
    if (form.ShowModal() != TModalResult::mrOk)
        return false;
    value = form.Answer();
    return true;
}

}  // namespace quillix
