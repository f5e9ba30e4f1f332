#include "ui/dialogs/HelpStringForm.h"

#include <QBoxLayout>
#include <QTextBrowser>

#include "platform/Exception.h"
#include "platform/Utf8.h"
#include "platform/WholeFile.h"
#include "ui/forms/Controls.h"
#include "unicode/runtime/WidePaths.h"

namespace quillix {
namespace {

constexpr int kPageMargin = 14;

}  // namespace

TForm_HelpString::TForm_HelpString(const QString& programFolder, QWidget* owner)
    : Dialog("Form_HelpString", "Help", owner),
      helpFolder_(WideIncludeTrailingBackslash(programFolder) + "Help/"),
      browser_(NewControl<QTextBrowser>(this, "WebBrowser")) {
    browser_->setFrameShape(QFrame::NoFrame);
    browser_->document()->setDocumentMargin(kPageMargin);
    // The pages are read here, since Qt cannot reach a folder whose name is not UTF-8.
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &TForm_HelpString::FollowLink);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(browser_);
    resize(CharacterSize(105, 36));
}

void TForm_HelpString::ShowHelp(const QString& page) {
    LoadPage(page);
    Present();
}

void TForm_HelpString::FormShow() {
    browser_->setFocus();
}

void TForm_HelpString::LoadPage(const QString& page) {
    SetCaption("Help: " + WideChangeFileExt(page, {}));
    try {
        browser_->setHtml(Widen(ReadWholeFile(helpFolder_ + page)));
    } catch (const Exception& error) {
        browser_->setHtml("<h3>This page cannot be shown</h3>" + error.Message().toHtmlEscaped());
    }
}

void TForm_HelpString::FollowLink(const QUrl& link) {
    if (!link.isRelative())
        return;
    if (!link.fileName().isEmpty())
        LoadPage(link.fileName());
    browser_->scrollToAnchor(link.fragment());
}

}  // namespace quillix
