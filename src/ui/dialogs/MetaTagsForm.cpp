#include "ui/dialogs/MetaTagsForm.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStatusBar>

#include "engine/Settings.h"
#include "metatags/Catalogue.h"
#include "ui/Messages.h"
#include "ui/forms/Controls.h"
#include "unicode/controls/MessageDialog.h"
#include "unicode/controls/UniButton.h"
#include "unicode/controls/UniEdit.h"

namespace quillix {
namespace {

bool EnsureMetaTagSupport(Settings& settings) {
    using enum TMsgDlgBtn;
    if (!settings.MetaTagSupport) {
        settings.MetaTagSupport =
            WideMessageDlg(LoadMessage(Message::ConfirmEnableMetaTags), TMsgDlgType::mtConfirmation,
                           {mbYes, mbNo, mbCancel}) == TModalResult::mrYes;
    }
    return settings.MetaTagSupport;
}

}  // namespace

TForm_MetaTags::TForm_MetaTags(QWidget* owner)
    : Dialog("Form_MetaTags", "Meta Tags", owner), tags_(NewListBox(this, "ListBox_MetaTags")) {
    QStringList names;
    GetMetaTagNames(names);
    tags_->addItems(names);
    connect(tags_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    QStatusBar* status = NewStatusBar(this);
    connect(tags_, &QListWidget::itemSelectionChanged, this,
            [this, status] { status->showMessage(MetaTagDescription(GetSelectedTag())); });

    QDialogButtonBox* buttons = NewButtonBox(*this);
    AddButton(*buttons, "BitBtn_Insert", "&Insert", QDialogButtonBox::AcceptRole);
    AddButton(*buttons, "BitBtn_Cancel", "Cancel", QDialogButtonBox::RejectRole);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewNote(
        this, "Label_Note",
        "A tag is replaced by a value read from each file, or by nothing if the file has none."));
    layout->addWidget(tags_, 1);
    layout->addWidget(status);
    layout->addWidget(buttons);
    resize(CharacterSize(50, 28));
}

QString TForm_MetaTags::GetSelectedTag() const {
    return SelectedText(*tags_);
}

void TForm_MetaTags::FormShow() {
    // A tag is selected from the start, so that Enter alone inserts the one that the list frames.
    if (tags_->selectedItems().isEmpty())
        tags_->setCurrentRow(0);
    tags_->setFocus();
}

void InsertMetaTagIntoEdit(TUniEdit& edit, Settings& settings, TForm_MetaTags& picker) {
    // The edit may drop its selection while another window is in front.
    const int start = edit.GetSelStart();
    const int length = edit.GetSelLength();
    if (!EnsureMetaTagSupport(settings) || picker.ShowModal() == TModalResult::mrCancel) {
        edit.setSelection(start, length);
        return;
    }

    const QString tag = AddMetaTagDelimiters(picker.GetSelectedTag());
    edit.SetText(edit.Text().replace(start, length, tag));
    edit.setFocus();
    edit.SetSelStart(start + static_cast<int>(tag.size()));
}

}  // namespace quillix
