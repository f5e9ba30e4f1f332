#include <QTest>

#include "platform/FileSystem.h"
#include "platform/WholeFile.h"
#include "support/Desktop.h"
#include "ui/shell/Shell.h"

namespace quillix {
namespace {

using namespace test;

TEST(Shell, TheEditorGetsOneAbsolutePath) {
    const FakeDesktop desktop;
    ASSERT_TRUE(ShellOpenWithEditor(QString("-rf $(x) 'y") + QChar(0xDAFF)));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return EntryExists(desktop.system.Path("opened")); }, 60'000));
    EXPECT_EQ(desktop.system.Read("opened"),
              "--new\n" + CurrentFolder().toUtf8() + "/-rf $(x) 'y\xFF\n");
    EXPECT_FALSE(ShellOpenFolder(desktop.system.Path("opened")));
}

TEST(Shell, TheTrashRecordsWhereEachEntryWas) {
    const FakeDesktop desktop;
    const TempFolder folder;
    const QString odd = QString("100% caf") + QChar(0xDAE9);
    for (const char* content : {"first", "second"}) {
        WriteFileAtomically(folder.Path(odd), content);
        EXPECT_TRUE(DeleteToRecycleBin(folder.Path(odd)));
    }
    EXPECT_TRUE(DeleteToRecycleBin(folder.MakeLink("link", folder.Write("target"))));
    EXPECT_TRUE(DeleteToRecycleBin(folder.Write(QString(255, u'x'))));

    EXPECT_EQ(folder.Entries(), QStringList{"target"});
    EXPECT_EQ(ReadWholeFile(desktop.user.Path("Trash/files/" + odd)), "first");
    EXPECT_EQ(ReadWholeFile(desktop.user.Path("Trash/files/" + odd + ".2")), "second");
    EXPECT_TRUE(ReadWholeFile(desktop.user.Path("Trash/info/" + odd + ".2.trashinfo"))
                    .startsWith("[Trash Info]\nPath=" + CanonicalPath(folder.Path()).toUtf8() +
                                "/100%25%20caf%E9\nDeletionDate=2"));
}

TEST(Shell, AFileThatCannotGoToTheTrashStays) {
    const FakeDesktop desktop;
    const TempFolder folder;
    const QString path = folder.Write("a");
    {
        const FileSizeLimit fullDisk(4);
        EXPECT_FALSE(DeleteToRecycleBin(path));
    }
    EXPECT_EQ(folder.Entries(), QStringList{"a"});
    EXPECT_EQ(desktop.user.Entries(), (QStringList{"Trash/", "Trash/files/", "Trash/info/"}));
}

}  // namespace
}  // namespace quillix
