#pragma once

#include <QStringList>

#include "ui/forms/BoundControls.h"
#include "ui/forms/Dialog.h"

class QMenu;
class QStatusBar;

namespace quillix {

class FolderTree;
struct Settings;

// The folder picker behind Add Folders; it ends with mrOk or mrCancel. Its options start from the
// settings and are then its own, and its tree stays as it is between uses.
class TForm_Browse : public Dialog {
    Q_OBJECT

public:
    TForm_Browse(const Settings& settings, OpenPath openFolder, QWidget* mainWindow);

    // After mrOk: the files that the checked folders stand for, and then the folders.
    QStringList GetSelectedPaths() const;

    void accept() override;

protected:
    void FormShow() override;

private:
    struct Options {
        QString mask;
        bool addFilesFromFolders;
        bool addFoldersAsFiles;
        bool includeSubfolders;
        bool includeHiddenFiles;
    };

    QLayout* CreateOptions();
    QMenu* CreateMenu();
    void AskForFolder();
    void UpdateStatus();

    const Settings& settings_;
    OpenPath openFolder_;
    Options options_;
    BoundControls bound_{*this};
    QString lastGoToPath_;
    FolderTree* tree_;
    QStatusBar* status_;
};

}  // namespace quillix
