#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/Interruption.h"
#include "platform/Mask.h"
#include "support/PollCounter.h"
#include "support/Sandbox.h"
#include "unicode/runtime/WideFind.h"
#include "utilities/FileNames.h"
#include "utilities/FileSearch.h"

namespace quillix {
namespace {

class FileSearch : public testing::Test {
protected:
    FileSearch() {
        for (const char* name : {"a.txt", "b.doc", ".profile", ".git/c.txt", "sub/deep/D.TXT"})
            temp.Write(name);
        temp.MakeLink("loop", temp.Path());
    }

    QStringList Relative(QStringList paths) const {
        paths.replaceInStrings(temp.Path() + '/', "").sort();
        return paths;
    }

    QStringList Files(bool subfolders, bool hidden, const QString& mask = {}) const {
        TStringsArray files;
        WideScanDir(temp.Path(), files, subfolders, hidden, mask);
        return Relative(files);
    }

    test::TempFolder temp;
};

TEST_F(FileSearch, ListsLinksAsFilesAndHiddenEntriesOnRequest) {
    EXPECT_EQ(Files(false, false), (QStringList{"a.txt", "b.doc", "loop"}));
    EXPECT_EQ(Files(true, false, "*.*"), (QStringList{"a.txt", "b.doc", "loop", "sub/deep/D.TXT"}));
    EXPECT_EQ(Files(true, true),
              (QStringList{".git/c.txt", ".profile", "a.txt", "b.doc", "loop", "sub/deep/D.TXT"}));
}

TEST_F(FileSearch, TakesOneMaskForTheFilesOnly) {
    EXPECT_EQ(Files(true, false, "[a-d].txt"), (QStringList{"a.txt", "sub/deep/D.TXT"}));
    EXPECT_EQ(Files(true, false, "*.txt;*.doc"), QStringList{});
    EXPECT_THROW(Files(true, false, "[a"), EMaskException);
}

// A long mask can cost each name as many steps as it holds: a scan and a name with wildcards count
// them, and ask the interruption check as they go. Making the mask is counted by its size.
TEST_F(FileSearch, CountsAndPollsTheStepsOfALongMask) {
    for (int i = 0; i < 20; ++i)
        temp.Write("many/" + QString(200, 'x') + QString::number(i));
    test::PollCounter counter;
    const InterruptionScope watched(counter);

    TStringsArray files;
    const ScanCount set =
        WideScanDir(temp.Path("many"), files, false, false, '[' + QString(100'000, 'x') + ']');
    EXPECT_EQ(set.entries, 20U);
    EXPECT_EQ(set.maskSize, 100'001);
    EXPECT_LE(set.maskSteps, 20 * 4);  // a set is looked up by halves
    // Each name is tried from each of its places, for the 150 characters before the "y".
    const QString slow = QString(10'000, '*') + QString(150, 'x') + 'y';
    const ScanCount stars = WideScanDir(temp.Path("many"), files, false, false, slow);
    EXPECT_TRUE(files.isEmpty());
    EXPECT_EQ(stars.maskSize, 10'151);
    EXPECT_GE(stars.maskSteps, 20 * 50 * 150);
    EXPECT_GE(counter.Polls(), 10);

    const int before = counter.Polls();
    MatchCount matched;
    EXPECT_FALSE(WideMatchingFileExists(temp.Path("many/") + slow, &matched));
    EXPECT_EQ(matched.entries, 20U);
    EXPECT_EQ(matched.patternSize, 10'151);
    EXPECT_GE(matched.steps, 20 * 50 * 150);
    EXPECT_GE(counter.Polls() - before, 10);
}

TEST_F(FileSearch, AppendsEachFolderBeforeItsOwn) {
    TStringsArray folders{"kept"};
    WideScanDirFolders(temp.Path() + '/', folders, true, false);
    EXPECT_EQ(folders, (TStringsArray{"kept", temp.Path("sub"), temp.Path("sub/deep")}));

    folders.clear();
    WideScanDirFolders(temp.Path(), folders, false, true);
    EXPECT_EQ(Relative(folders), (QStringList{".git", "sub"}));

    TStringsArray names;
    WideListSubfolders(temp.Path(), names);
    EXPECT_EQ(names, TStringsArray{"sub"});
    EXPECT_TRUE(WideHasSubfolders(temp.Path("sub")));
    EXPECT_FALSE(WideHasSubfolders(temp.Path("sub/deep")));
    EXPECT_FALSE(WideHasSubfolders(temp.Path("missing")));
}

TEST_F(FileSearch, PassesOverAFolderThatCannotBeRead) {
    temp.Write("locked/sub/e.txt");
    ASSERT_EQ(chmod(qPrintable(temp.Path()), 0755), 0);
    ASSERT_EQ(chmod(qPrintable(temp.Path("locked")), 0), 0);
    const test::OrdinaryUser user;
    EXPECT_EQ(Files(true, false), (QStringList{"a.txt", "b.doc", "loop", "sub/deep/D.TXT"}));

    TStringsArray folders;
    WideScanDirFolders(temp.Path(), folders, true, false);
    EXPECT_EQ(Relative(folders), (QStringList{"locked", "sub", "sub/deep"}));
    EXPECT_FALSE(WideHasSubfolders(temp.Path("locked")));
}

TEST_F(FileSearch, PathsAreLiteral) {
    EXPECT_TRUE(WideFileOrFolderExists(temp.MakeLink("dangling", "nowhere")));
    EXPECT_FALSE(WideFileOrFolderExists(temp.Path("*.txt")));
    EXPECT_EQ(WideGetShortName(temp.Path("a.txt")), "A.TXT");
    EXPECT_EQ(WideGetShortName(temp.Path("missing")), "");
}

TEST_F(FileSearch, ExpandsAgainstABaseFolderThatExists) {
    EXPECT_EQ(WideExpandPathFrom("../x", temp.Path("sub")), temp.Path("x"));
    EXPECT_EQ(WideExpandPathFrom("/a/./b", temp.Path()), "/a/b");
    EXPECT_EQ(WideExpandPathFrom("x", temp.Path("missing")), WideExpandFileName("x"));
}

TEST(Drives, StartWithTheRootAndLeaveOutTheSystemsOwn) {
    const TStringsArray drives = GetLogicalDriveList();
    EXPECT_EQ(drives.value(0), "/");
    EXPECT_EQ(drives.count("/"), 1);
    EXPECT_FALSE(drives.contains("/dev/shm/"));

    EXPECT_TRUE(IsDriveRoot(u"/"));
    EXPECT_FALSE(IsDriveRoot(u"/a"));
    EXPECT_FALSE(IsDriveRoot(u"c:"));
    EXPECT_TRUE(IsDriveRoot(u"c:\\", PathSyntax::Windows));
    for (const char16_t* path : {u"C:\\x", u"1:", u"C", u""})
        EXPECT_FALSE(IsDriveRoot(path, PathSyntax::Windows));
}

TEST(FileNames, SplitAtTheLastDotOfTheLastComponent) {
    const char* const cases[][3] = {{"/a/archive.tar.gz", "archive.tar", ".gz"},
                                    {".hidden", "", ".hidden"},
                                    {"dir.old/readme", "readme", ""},
                                    {"a\\b:c.", "a\\b:c", "."}};
    for (const auto& [path, name, extension] : cases) {
        const QString wide = path;
        EXPECT_EQ(WideSplitNameExt(wide).name.toString(), name);
        EXPECT_EQ(WideSplitNameExt(wide).extension.toString(), extension);
        EXPECT_EQ(ExtractBaseName(path), name);
    }
    EXPECT_EQ(WideGetParentFolderName("/x/Music/a.mp3"), "Music");
    EXPECT_EQ(WideGetParentFolderName("/a.mp3"), "");
}

TEST(FileNames, Validity) {
    for (const char16_t* name : {u" a", u"a.", u"CON", u"😀"})
        EXPECT_TRUE(IsValidFileName(name));
    for (const QChar forbidden : QString("\\:/*?\"<>|") + QChar() + QString("😀")[0])
        EXPECT_FALSE(IsValidFileName(QString("a") + forbidden + "b")) << int{forbidden.unicode()};
    EXPECT_FALSE(IsValidFileName(u" \t "));
    EXPECT_FALSE(IsValidFileName(u""));
}

}  // namespace
}  // namespace quillix
