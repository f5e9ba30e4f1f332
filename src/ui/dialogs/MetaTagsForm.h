#pragma once

#include "ui/forms/Dialog.h"

class QListWidget;

namespace quillix {

class TUniEdit;
struct Settings;

// The list to pick a meta tag from. It ends with mrOk or mrCancel.
class TForm_MetaTags : public Dialog {
    Q_OBJECT

public:
    explicit TForm_MetaTags(QWidget* owner);

    // Without its delimiters; empty when none is selected.
    QString GetSelectedTag() const;

protected:
    void FormShow() override;

private:
    QListWidget* tags_;
};

// Puts the tag that the user picks in the place of the edit's selection. While meta tags are
// switched off, it first offers to switch them on.
void InsertMetaTagIntoEdit(TUniEdit& edit, Settings& settings, TForm_MetaTags& picker);

}  // namespace quillix
