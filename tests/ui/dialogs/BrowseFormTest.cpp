#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QStatusBar>
#include <QTest>

#include "engine/Settings.h"
#include "platform/FileName.h"
#include "support/Sandbox.h"
#include "support/Widgets.h"
#include "ui/dialogs/BrowseForm.h"
#include "ui/dialogs/FolderTree.h"

namespace quillix {
namespace {

using namespace test;

struct BrowseForm : testing::Test {
    BrowseForm() {
        qputenv("HOME", home.Path().toUtf8());
        for (const char* file :
             {"Desktop/d.txt", "pics/a.jpg", "pics/b.txt", "pics/.c.jpg", "pics/sub/e.jpg"})
            home.Write(file);
        form.show();
    }
    ~BrowseForm() override { qputenv("HOME", formerHome); }

    void Choose(const QString& item) { Child<QAction>(form, "MenuItem_" + item).trigger(); }

    void GoTo(const QString& path) {
        user.Enters(path);
        Choose("GoToFolder");
    }

    QStringList Accepted() {
        form.show();
        QTest::keyClick(&tree, Qt::Key_Return);
        EXPECT_FALSE(form.isVisible());
        return form.GetSelectedPaths().replaceInStrings(home.Path() + '/', "");
    }

    const QByteArray formerHome = qgetenv("HOME");
    const OrdinaryUser notRoot;
    const TempFolder home;
    Settings settings;
    QString opened;
    TForm_Browse form{settings, [this](const QString& path) { opened = path; }, nullptr};
    FolderTree& tree = Child<FolderTree>(form, "TreeView");
    ModalUser user;
};

TEST_F(BrowseForm, GrowsButNeverShrinksBelowTheSizeItIsMadeWith) {
    const QSize made = form.size();
    form.resize(made / 2);
    EXPECT_EQ(form.size(), made);
    form.resize(made * 2);
    EXPECT_EQ(form.size(), made * 2);
}

TEST_F(BrowseForm, ReadsAFolderWhenItIsOpened) {
    TUniTreeNode& desktop = *tree.Items().GetFirstNode();
    TUniTreeNode& top = *desktop.getNextSibling();
    EXPECT_EQ(desktop.Text(), "Desktop");
    EXPECT_NE(desktop.childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    EXPECT_EQ(top.getNextSibling()->Text(), "/");
    const int roots = tree.Items().Count();
    EXPECT_EQ(roots, tree.topLevelItemCount());

    ::mkdir((home.Path().toUtf8() + "/\xFF").constData(), 0);
    top.setExpanded(true);
    top.Item(0)->SetChecked(true);
    EXPECT_EQ(Child<QStatusBar>(form, "StatusBar").currentMessage(),
              QString("Folders: %1 scanned, 1 selected.").arg(roots + 3));

    const QString unreadable = home.Path(DecodeFileName("\xFF"));
    GoTo(unreadable);
    Choose("ExploreFolder");
    EXPECT_EQ(opened, unreadable);
    ::rmdir((home.Path().toUtf8() + "/\xFF").constData());
}

TEST_F(BrowseForm, GoesToAFolderAndStaysThereOnRefresh) {
    GoTo(home.Path("pics/sub/"));
    Choose("RefreshTree");
    EXPECT_EQ(tree.SelectedPath(), home.Path("pics/sub"));

    GoTo("/usr/share");
    EXPECT_EQ(tree.SelectedPath(), "/usr/share");
    GoTo(home.Path("PICS"));
    EXPECT_EQ(tree.Selected(), nullptr);
}

TEST_F(BrowseForm, ListsTheFoldersOfAFolderInNameOrder) {
    for (const char* folder : {"pics/_x", "pics/Zoo", "pics/zoo", "pics/a"})
        home.MakeFolder(folder);
    GoTo(home.Path("pics"));
    TUniTreeNode& pics = *tree.Selected();
    pics.setExpanded(true);
    QStringList names;
    for (int i = 0; i < pics.Count(); ++i)
        names += pics.Item(i)->Text();
    EXPECT_EQ(names, (QStringList{"a", "sub", "Zoo", "zoo", "_x"}));
}

TEST_F(BrowseForm, GivesTheFilesAndThenTheFolders) {
    GoTo(home.Path("pics"));
    QTest::keyClick(&tree, Qt::Key_Space);
    Child<QLineEdit>(form, "Edit_Mask").setText("e.*");
    EXPECT_EQ(Accepted(), QStringList{"pics/sub/e.jpg"});

    Click(form, "CheckBox_AddFoldersAsFiles");
    EXPECT_EQ(Accepted(), QStringList({"pics/sub/e.jpg", "pics", "pics/sub"}));

    settings.SkipRootFoldersAsFiles = true;
    Click(form, "CheckBox_IncludeSubfolders");
    Click(form, "CheckBox_IncludeHiddenFiles");
    Child<QLineEdit>(form, "Edit_Mask").setText("*c.jpg");
    EXPECT_EQ(Accepted(), QStringList{"pics/.c.jpg"});

    Click(form, "CheckBox_AddFilesFromFolders");
    EXPECT_EQ(Accepted(), QStringList());
    EXPECT_TRUE(settings.AddFilesFromFolders);
}

TEST_F(BrowseForm, StaysOpenForAFaultyMask) {
    Child<QLineEdit>(form, "Edit_Mask").setText("[a");
    user.Then([](QDialog& error) { error.accept(); });
    Click(form, "BitBtn_Ok");
    EXPECT_TRUE(form.isVisible());
}

}  // namespace
}  // namespace quillix
