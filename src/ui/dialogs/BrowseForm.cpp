#include "ui/dialogs/BrowseForm.h"

#include <utility>

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

#include "engine/Settings.h"
#include "platform/Mask.h"
#include "ui/Messages.h"
#include "ui/dialogs/FolderTree.h"
#include "ui/forms/Controls.h"
#include "unicode/controls/InputQuery.h"
#include "unicode/controls/UniButton.h"
#include "unicode/controls/UniEdit.h"
#include "utilities/FileSearch.h"

namespace quillix {

TForm_Browse::TForm_Browse(const Settings& settings, OpenPath openFolder, QWidget* mainWindow)
    : Dialog("Form_Browse", "Browse", mainWindow),
      settings_(settings),
      openFolder_(std::move(openFolder)),
      options_{.mask = "*.*",
               .addFilesFromFolders = settings.AddFilesFromFolders,
               .addFoldersAsFiles = settings.AddFoldersAsFiles,
               .includeSubfolders = settings.IncludeSubfolders,
               .includeHiddenFiles = settings.IncludeHiddenFiles},
      tree_(NewControl<FolderTree>(this, "TreeView")),
      status_(NewStatusBar(this)) {
    connect(tree_, &FolderTree::Changed, this, &TForm_Browse::UpdateStatus);
    AttachContextMenu(*tree_, *CreateMenu());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewNote(this, "Label_Note", "Check the folders to add."));
    layout->addWidget(tree_, 1);
    layout->addLayout(CreateOptions());

    QDialogButtonBox* buttons = NewButtonBox(*this);
    AddButton(*buttons, "BitBtn_Ok", "&Add Folders", QDialogButtonBox::AcceptRole);
    AddButton(*buttons, "BitBtn_Cancel", "Close", QDialogButtonBox::RejectRole);
    layout->addLayout(NewFooter(*status_, *buttons));

    resize(CharacterSize(72, 32).expandedTo(sizeHint()));
    setMinimumSize(size());
}

QLayout* TForm_Browse::CreateOptions() {
    TUniEdit* edit = bound_.Edit("Edit_Mask", options_.mask);
    auto* mask = new QHBoxLayout;
    mask->addWidget(NewCaption("Files &Mask:", edit));
    mask->addWidget(edit);

    auto* grid = new QGridLayout;
    grid->addLayout(mask, 0, 0, 1, 2);
    grid->addWidget(bound_.CheckBox("CheckBox_AddFilesFromFolders", "Add files &within folders",
                                    options_.addFilesFromFolders),
                    1, 0);
    grid->addWidget(bound_.CheckBox("CheckBox_AddFoldersAsFiles", "Add &folders as files",
                                    options_.addFoldersAsFiles),
                    2, 0);
    grid->addWidget(bound_.CheckBox("CheckBox_IncludeSubfolders", "Include &subfolders",
                                    options_.includeSubfolders),
                    1, 1);
    grid->addWidget(bound_.CheckBox("CheckBox_IncludeHiddenFiles", "Include &hidden files",
                                    options_.includeHiddenFiles),
                    2, 1);
    return grid;
}

QMenu* TForm_Browse::CreateMenu() {
    auto* menu = NewControl<QMenu>(this, "PopupMenu");
    QAction* explore = AddMenuItem(*menu, "MenuItem_ExploreFolder", "&Explore selected folder",
                                   [this] { openFolder_(tree_->SelectedPath()); });
    explore->setEnabled(false);
    connect(tree_, &FolderTree::itemSelectionChanged, explore,
            [this, explore] { explore->setEnabled(tree_->Selected()); });
    AddMenuItem(*menu, "MenuItem_RefreshTree", "&Refresh Tree", [this] { tree_->Rebuild(); });
    AddMenuItem(*menu, "MenuItem_CollapseAll", "&Collapse All", [this] { tree_->collapseAll(); });
    AddMenuItem(*menu, "MenuItem_GoToFolder", "&Go To Folder", [this] { AskForFolder(); });
    return menu;
}

QStringList TForm_Browse::GetSelectedPaths() const {
    const QStringList folders = tree_->CheckedPaths();
    QStringList paths;
    if (options_.addFilesFromFolders) {
        for (const QString& folder : folders)
            WideScanDir(folder, paths, options_.includeSubfolders, options_.includeHiddenFiles,
                        options_.mask);
    }
    if (options_.addFoldersAsFiles && !settings_.SkipRootFoldersAsFiles)
        paths += folders;
    if (options_.addFoldersAsFiles && options_.includeSubfolders) {
        for (const QString& folder : folders)
            WideScanDirFolders(folder, paths, true, options_.includeHiddenFiles);
    }
    return paths;
}

// A faulty mask is reported now, while the user can still correct it.
void TForm_Browse::accept() {
    bound_.Store();
    ShowingErrors([this] {
        const TMask checked(options_.mask);
        Dialog::accept();
    });
}

void TForm_Browse::FormShow() {
    if (!tree_->Items().GetFirstNode())
        tree_->Rebuild();
    tree_->setFocus();
}

void TForm_Browse::AskForFolder() {
    QString path = tree_->Selected() ? tree_->SelectedPath() : lastGoToPath_;
    if (WideInputQuery(LoadMessage(Message::GoToFolderTitle),
                       LoadMessage(Message::GoToFolderPrompt), path)) {
        lastGoToPath_ = path;
        tree_->GoTo(path);
    }
}

void TForm_Browse::UpdateStatus() {
    status_->showMessage(LoadMessage(Message::FoldersScanned,
                                     {tree_->Items().Count(), tree_->CheckedPaths().size()}));
}

}  // namespace quillix
