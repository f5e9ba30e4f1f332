#include "ui/dialogs/AboutForm.h"

#include <QBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QTextBrowser>

#include "ui/forms/Controls.h"
#include "unicode/controls/UniImage.h"

namespace quillix {
namespace {

constexpr QSize kLogoSize(96, 96);
constexpr qreal kProductNameScale = 2.6;
constexpr int kPageMargin = 12;

constexpr char kDescription[] = R"(
<p>Quillix renames many files at once.</p>
<ol>
<li><b>Add</b> files and folders to the table.</li>
<li><b>Build</b> a list of rules. Each works on the name that the one before it has made.</li>
<li><b>Preview</b> the new names. Nothing on disk changes yet.</li>
<li><b>Rename</b>, and undo it if you change your mind.</li>
</ol>
<p>A list of rules that you will need again can be saved as a preset.</p>)";

constexpr char kNews[] = "<p><b>Version " QUILLIX_VERSION R"(</b></p>
<ul>
<li>Thirteen kinds of rules, among them regular expressions and scripts.</li>
<li>Meta tags from music, photos, videos, e-mail and documents.</li>
<li>New names are checked for duplicates and forbidden characters.</li>
<li>Presets, playlists, and file lists to export and import.</li>
</ul>)";

QWidget* NewProductPage() {
    auto* page = NewControl<QWidget>(nullptr, "TabSheet_About");
    auto* logo = new TUniImage(kLogoSize);
    logo->SetPicture(GetIcon(Icon::Program));

    auto* name = NewControl<QLabel>(page, "Label_ProductName", "Quillix");
    QFont font("serif");
    font.setPointSizeF(name->fontInfo().pointSizeF() * kProductNameScale);
    name->setFont(font);

    auto* layout = new QVBoxLayout(page);
    layout->addStretch();
    for (QWidget* line :
         std::initializer_list<QWidget*>{logo, name, new QLabel("Version " QUILLIX_VERSION),
                                         new QLabel("Renames many files at once.")})
        layout->addWidget(line, 0, Qt::AlignHCenter);
    layout->addStretch();
    return page;
}

QWidget* NewTextPage(const QString& name, const QString& html) {
    auto* page = NewControl<QTextBrowser>(nullptr, name);
    page->setFrameShape(QFrame::NoFrame);
    page->viewport()->setAutoFillBackground(false);
    page->document()->setDocumentMargin(kPageMargin);
    page->document()->setDefaultStyleSheet("li { margin-bottom: 4px }");
    page->document()->setIndentWidth(2 * kPageMargin);
    page->setHtml(html);
    return page;
}

}  // namespace

TForm_About::TForm_About(QWidget* mainWindow)
    : Dialog("Form_About", "About Quillix", mainWindow),
      pages_(NewControl<QTabWidget>(this, "PageControl")) {
    pages_->addTab(NewProductPage(), "&About");
    pages_->addTab(NewTextPage("TabSheet_Description", kDescription), "&Description");
    pages_->addTab(NewTextPage("TabSheet_News", kNews), "&News");

    QDialogButtonBox* buttons = NewButtonBox(*this);
    AddButton(*buttons, "BitBtn_Close", "Close", QDialogButtonBox::RejectRole);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addWidget(buttons);
    resize(CharacterSize(64, 22));
}

void TForm_About::ShowPage(Page page) {
    pages_->setCurrentIndex(static_cast<int>(page));
    Present();
}

}  // namespace quillix
