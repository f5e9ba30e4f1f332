#pragma once

#include "ui/forms/Dialog.h"

class QTextBrowser;

namespace quillix {

// Shows the pages of the folder Help beside the program.
class TForm_HelpString : public Dialog {
    Q_OBJECT

public:
    TForm_HelpString(const QString& programFolder, QWidget* owner);

    // `page` is a file name, such as "RegEx.html". The window is not modal.
    void ShowHelp(const QString& page);

protected:
    void FormShow() override;

private:
    void LoadPage(const QString& page);
    void FollowLink(const QUrl& link);

    QString helpFolder_;
    QTextBrowser* browser_;
};

}  // namespace quillix
