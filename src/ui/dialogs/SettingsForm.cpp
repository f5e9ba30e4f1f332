#include "ui/dialogs/SettingsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include "engine/Settings.h"
#include "platform/DateTime.h"
#include "ui/Messages.h"
#include "ui/WindowHelpers.h"
#include "ui/dialogs/HelpStringForm.h"
#include "ui/forms/Controls.h"
#include "ui/forms/FormGrid.h"
#include "unicode/controls/UniButton.h"
#include "unicode/controls/UniEdit.h"
#include "utilities/FileNames.h"

namespace quillix {
namespace {

bool IsValidFormat(const QString& format) {
    return IsValidFileName(FormatDateTime(format, Now()));
}

QString FormatPreview(const QString& format) {
    return IsValidFormat(format) ? FormatDateTime(format, Time())
                                 : LoadMessage(Message::InvalidFormat);
}

}  // namespace

TForm_Settings::TForm_Settings(Settings& settings, const DesktopEntries& entries,
                               const QString& programFolder, QWidget* mainWindow)
    : Dialog("Form_Settings", "Settings", mainWindow),
      settings_(settings),
      pages_(NewControl<QTabWidget>(this, "PageControl")) {
    AddGeneralPage();
    AddPreviewPage();
    AddRenamePage();
    AddMetaTagsPage(programFolder);
    AddMiscPage(entries);

    QDialogButtonBox* buttons = NewButtonBox(*this);
    AddButton(*buttons, "BitBtn_Save", "&Save", QDialogButtonBox::AcceptRole);
    AddButton(*buttons, "BitBtn_Cancel", "Cancel", QDialogButtonBox::RejectRole);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addWidget(buttons);
    resize(CharacterSize(76, 21).expandedTo(sizeHint()));
}

void TForm_Settings::ShowPage(Page page) {
    pages_->setCurrentIndex(static_cast<int>(page));
    ShowModal();
}

void TForm_Settings::accept() {
    // The desktop takes a while to note new entries.
    const WaitCursor wait;
    registrations_.Store();
    bound_.Store();
    Dialog::accept();
    emit Saved();
}

FormGrid TForm_Settings::AddPage(const QString& name, const QString& caption) {
    auto* page = NewControl<QWidget>(this, "TabSheet_" + name);
    pages_->addTab(page, caption);
    return FormGrid(*page);
}

QCheckBox* TForm_Settings::Option(const QString& setting, const QString& caption, bool& value) {
    return bound_.CheckBox("CheckBox_" + setting, caption, value);
}

QCheckBox* TForm_Settings::EntryOption(const QString& name, const QString& caption,
                                       const DesktopEntry& entry) {
    auto* box = NewControl<QCheckBox>(this, "CheckBox_" + name, caption);
    registrations_.Bind([box, entry] { box->setChecked(entry.isRegistered()); },
                        [box, entry] { ShowingErrors([&] { entry.apply(box->isChecked()); }); });
    return box;
}

void TForm_Settings::AddGeneralPage() {
    Settings& s = settings_;
    FormGrid page = AddPage("General", "General");
    page.AddWide(Option("RememberLocation",
                        "&Remember last position and size (for main window only)",
                        s.RememberLocation));
    page.AddWide(Option("SaveAndLoadDefaultPreset",
                        "Save rules configuration on e&xit, load on startup",
                        s.SaveAndLoadDefaultPreset));

    page.AddHeading("Default behavior for adding folders");
    page.AddWide(Option("IncludeSubfolders", "&Include subfolders", s.IncludeSubfolders));
    page.AddWide(Option("IncludeHiddenFiles", "Include &hidden files", s.IncludeHiddenFiles));
    page.AddWide(Option("AddFilesFromFolders", "Add files &within folders", s.AddFilesFromFolders));
    page.AddWide(Option("AddFoldersAsFiles", "Add &folders as files", s.AddFoldersAsFiles));
    page.AddWide(Option("SkipRootFoldersAsFiles", "S&kip root folders when added as files",
                        s.SkipRootFoldersAsFiles));
}

void TForm_Settings::AddPreviewPage() {
    Settings& s = settings_;
    FormGrid page = AddPage("Preview", "Preview");
    page.AddWide(
        Option("ValidateOnPreview", "&Validate new filenames on preview", s.ValidateOnPreview));
    page.AddWide(Option("AutoPreviewOnRulesChange",
                        "Auto preview on &change of rules configurations",
                        s.AutoPreviewOnRulesChange));
    page.AddWide(Option("AutoPreviewOnFilesAdded", "Auto preview when &new files are added",
                        s.AutoPreviewOnFilesAdded));
    page.AddWide(Option("PreviewRealTimeUpdate", "Real-&time update of the preview",
                        s.PreviewRealTimeUpdate));
    page.AddWide(Option("AutoSizeTable", "&Auto size table on change", s.AutoSizeTable));
    page.AddWide(
        Option("ResortOnAddedFiles", "&Resort table when files are added", s.ResortOnAddedFiles));
}

void TForm_Settings::AddRenamePage() {
    Settings& s = settings_;
    FormGrid page = AddPage("Rename", "Rename");
    page.AddWide(Option("DisplayMsgOnSuccessfulRename", "&Display message on successful rename",
                        s.DisplayMsgOnSuccessfulRename));
    page.AddWide(
        Option("ClearRulesListOnRename", "Clear &rules list on rename", s.ClearRulesListOnRename));
    page.AddWide(Option("ClearFilesTableOnRename", "Clear &files table on rename",
                        s.ClearFilesTableOnRename));
    page.AddWide(
        Option("OverwriteWithNewName", "&Overwrite files with New Names", s.OverwriteWithNewName));
    page.AddWide(Option("CloseProgramAfterSuccessfulRename",
                        "&Close program after successful rename",
                        s.CloseProgramAfterSuccessfulRename));
}

void TForm_Settings::AddMetaTagsPage(const QString& programFolder) {
    FormGrid page = AddPage("MetaTags", "Meta Tags");
    page.AddWide(Option("MetaTagSupport", "&MetaTag support", settings_.MetaTagSupport));

    auto* format = NewControl<TUniEdit>(this, "Edit_MetaTagDateTimeFormat");
    QToolButton* info =
        NewSpeedButton(this, "SpeedButton_MetaTagFormatsInfo", Icon::Help, "Show the reference");
    auto* preview = NewControl<TUniEdit>(this, "Edit_MetaTagDateTimeFormatTest");
    preview->setReadOnly(true);

    const auto updatePreview = [format, preview] {
        preview->SetText(FormatPreview(format->Text()));
    };
    connect(format, &TUniEdit::textChanged, this, updatePreview);
    bound_.Bind(
        [this, format, updatePreview] {
            format->SetText(settings_.DateTimeFormat);
            updatePreview();
        },
        [this, format] {
            if (IsValidFormat(format->Text()))
                settings_.DateTimeFormat = format->Text();
        });

    // Only a window that belongs to this one can be used while this one is modal.
    auto* help = new TForm_HelpString(programFolder, this);
    connect(info, &QToolButton::clicked, this, [help] { help->ShowHelp("DateTimeFormat.html"); });

    page.AddField("&Date Format:", format, {info});
    page.AddField("&Preview:", preview);
    page.AddLine(
        NewNote(this, "Label_Note", "Note: formats will be saved only if validated successfully."));
}

void TForm_Settings::AddMiscPage(const DesktopEntries& entries) {
    FormGrid page = AddPage("Misc", "Misc.");
    page.AddField("Change text of \"&Drag your files here\":",
                  bound_.Edit("Edit_DragFilesText", settings_.DragFilesText));
    page.AddField("Change text of \"&Click here to add a rule\":",
                  bound_.Edit("Edit_AddRulesText", settings_.AddRulesText));
    page.AddWide(Option("AlwaysOnTop", "Always On &Top", settings_.AlwaysOnTop));

    page.AddHeading("Desktop integration");
    page.AddWide(EntryOption("RegisterPresetExtension", "&Register preset extension (*.qlp)",
                             entries.presetType));
    page.AddWide(
        EntryOption("AddToFolderContextMenu", "Add to f&olders context menu ", entries.folderVerb));
    page.AddWide(EntryOption("AddToFilesContextMenu",
                             "Add to &files context menu (not recommended)", entries.fileVerb));
}

}  // namespace quillix
