#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/FileSystem.h"
#include "platform/Interruption.h"
#include "support/PollCounter.h"
#include "support/Raises.h"
#include "support/Sandbox.h"
#include "unicode/runtime/UniErrors.h"
#include "unicode/runtime/UniFileStream.h"
#include "unicode/runtime/UniStringList.h"
#include "unicode/runtime/WideFind.h"
#include "unicode/runtime/WidePaths.h"

namespace quillix {
namespace {

using enum PathSyntax;
using test::MessageOf;
using test::TempFolder;

TEST(WidePaths, SplitsInBothSyntaxes) {
    const struct {
        PathSyntax syntax;
        QString path, drive, dir, name, extension;
    } cases[] = {
        {Windows, R"(C:\dir.old\file)", "C:", R"(C:\dir.old)", "file", ""},
        {Windows, R"(C:\file.tar.gz)", "C:", R"(C:\)", "file.tar.gz", ".gz"},
        {Windows, "C:a/b.", "C:", "C:", "a/b.", "."},
        {Windows, R"(\.htaccess)", "", R"(\)", ".htaccess", ".htaccess"},
        {Windows, R"(\\server\share\dir)", R"(\\server\share)", R"(\\server\share)", "dir", ""},
        {Windows, R"(\\server)", R"(\\server)", R"(\\)", "server", ""},
        {Windows, R"(\\server\share\)", R"(\\server\share)", R"(\\server\share)", "", ""},
        {Windows, R"(\\)", R"(\\)", R"(\\)", "", ""},
        {Windows, R"(dir\file)", "", "dir", "file", ""},
        {Windows, "file", "", "", "file", ""},
        {Host, "/dir.old/file", "", "/dir.old", "file", ""},
        {Host, "/.htaccess", "", "/", ".htaccess", ".htaccess"},
        {Host, "dir/file.tar.gz", "", "dir", "file.tar.gz", ".gz"},
        {Host, "file", "", "", "file", ""},
        {Host, "a:b/name.", "", "a:b", "name.", "."},
        {Host, R"(C:\a.b\c)", "", "", R"(C:\a.b\c)", R"(.b\c)"},
        {Host, "a:/b/", "", "a:/b", "", ""},
        {Host, "", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(WideExtractFileDrive(c.path, c.syntax), c.drive);
        EXPECT_EQ(WideExtractFileDir(c.path, c.syntax), c.dir);
        EXPECT_EQ(WideExtractFileName(c.path, c.syntax), c.name);
        EXPECT_EQ(WideExtractFileExt(c.path, c.syntax), c.extension);
        EXPECT_EQ(WideExtractFilePath(c.path, c.syntax) + c.name, c.path);
        EXPECT_EQ(WideChangeFileExt(c.path, ".x", c.syntax),
                  c.path.chopped(c.extension.size()) + ".x");
    }
    EXPECT_EQ(WideIncludeTrailingBackslash(""), "/");
    EXPECT_EQ(WideIncludeTrailingBackslash("", Windows), "\\");
    EXPECT_EQ(WideIncludeTrailingBackslash("C:", Windows), "C:\\");
    EXPECT_EQ(WideExcludeTrailingBackslash(R"(C:\\)", Windows), R"(C:\)");
    EXPECT_EQ(WideExcludeTrailingBackslash("a//"), "a/");
}

TEST(WidePaths, MakesRelativePaths) {
    EXPECT_EQ(WideExtractRelativePath(R"(c:\A\b\x)", R"(C:\a\c\d\y)", Windows), R"(..\c\d\y)");
    EXPECT_EQ(WideExtractRelativePath(R"(C:\a\x)", R"(D:\a\y)", Windows), R"(D:\a\y)");
    EXPECT_EQ(WideExtractRelativePath("/A/b/x", "/a/y"), "../../a/y");
    EXPECT_EQ(WideExtractRelativePath("/a/x", "/a/y"), "y");
    EXPECT_EQ(WideExtractRelativePath("/a/b/x", "/a/y"), "../y");
}

class WideFileSystem : public testing::Test {
protected:
    WideFileSystem() { WideSetCurrentDir(folder_.Path()); }
    ~WideFileSystem() override { WideSetCurrentDir(previous_); }

    const QString previous_ = CurrentFolder();
    const TempFolder folder_;
};

TEST_F(WideFileSystem, ExpandsToTheEntryThatTheKernelWouldReach) {
    folder_.MakeLink("link", folder_.MakeFolder("real/deep"));
    const QString longName = QString("abcdefghi/").repeated(40);
    EXPECT_EQ(WideExpandFileName("./a//b/../" + longName), CurrentFolder() + "/a/" + longName);
    EXPECT_EQ(WideExpandFileName("link/x"), CurrentFolder() + "/link/x");
    EXPECT_EQ(WideExpandFileName("link/../x"), CurrentFolder() + "/real/x");
    EXPECT_EQ(WideExpandFileName("/../.."), "/");
}

TEST_F(WideFileSystem, ForcesFoldersAndTellsWhenItCannot) {
    folder_.Write("file");
    folder_.MakeLink("link", "a");
    for (const QString path : {"a", "bc/d/", "link/e", "a"})
        EXPECT_TRUE(WideForceDirectories(path));
    for (const QString& path : {QString("file"), QString("file/x"), "new/" + QString("💩").first(1)})
        EXPECT_FALSE(WideForceDirectories(path));
    EXPECT_EQ(folder_.Entries(), (QStringList{"a/", "a/e/", "bc/", "bc/d/", "file", "link"}));
    EXPECT_EQ(MessageOf<EUniGeneralError>([] { WideForceDirectories(""); }),
              "Unable to create directory");
}

// Each step down the path is counted and asks the interruption check, since a path may have as
// many steps as characters.
TEST_F(WideFileSystem, ForcingFoldersCountsAndPollsEachStep) {
    test::PollCounter counter;
    const InterruptionScope watched(counter);
    const QString path = folder_.Path("a/b/c/d");
    FoldersMade made;
    EXPECT_TRUE(WideForceDirectories(path, &made));
    EXPECT_EQ(made.folders, 4);
    EXPECT_EQ(made.steps, path.count('/'));
    EXPECT_GE(counter.Polls(), made.steps);
    EXPECT_TRUE(WideForceDirectories(path, &made));
    EXPECT_EQ(made.folders, 0);
}

QStringList Found(const QString& pattern, int attributes);

TEST_F(WideFileSystem, NoPathIsCutAt260Characters) {
    const QString deep = QString("d").repeated(50).append('/').repeated(12);
    ASSERT_TRUE(WideForceDirectories(deep));
    EXPECT_TRUE(WideDirectoryExists(folder_.Path(deep)));
    TUniStringList list;
    list.Add("é");
    list.SaveToFile(deep + "f.txt");
    list.LoadFromFile(WideExpandFileName(deep + "f.txt"));
    EXPECT_EQ(list.ToList(), QStringList{"é"});
    EXPECT_EQ(Found(deep + "*.txt", 0), QStringList{"f.txt"});
    EXPECT_EQ(WideFileSearch("f.txt", "none;" + folder_.Path(deep)), folder_.Path(deep) + "f.txt");

    // Longer than the kernel takes in one path: nothing may claim that it is there.
    const QString tooLong = QString("e").repeated(200).append('/').repeated(25);
    EXPECT_FALSE(WideForceDirectories(tooLong));
    EXPECT_FALSE(WideDirectoryExists(tooLong));
}

TEST(WideFileSystemFailures, ADeniedMissingOrFullFileGivesAResultOrAMessage) {
    const test::OrdinaryUser user;
    const TempFolder folder;
    const QString closed = folder.MakeFolder("closed");
    ASSERT_EQ(chmod(closed.toUtf8(), 0500), 0);
    TUniStringList list;
    list.Add("é");

    EXPECT_FALSE(WideForceDirectories(closed + "/a/b"));
    EXPECT_FALSE(WideCreateDir(closed + "/a"));
    EXPECT_EQ(MessageOf<EFCreateError>([&] { TUniFileStream(closed + "/new", fmCreate); }),
              "Cannot create file \"" + closed + "/new\". Permission denied");
    EXPECT_THROW(list.SaveToFile(closed + "/list.txt"), EFCreateError);
    const QString kept = folder.Write("kept/a", "A");
    ASSERT_EQ(chmod(folder.Path("kept").toUtf8(), 0500), 0);
    EXPECT_FALSE(Uni_MoveFileW(kept, folder.Path("kept/b")));
    EXPECT_EQ(errno, EACCES);
    EXPECT_FALSE(Uni_MoveFileW(kept, folder.Path("b")));
    EXPECT_EQ(errno, EACCES);

    const QString missing = folder.Path("missing");
    EXPECT_EQ(MessageOf<EFOpenError>([&] { list.LoadFromFile(missing); }),
              "Cannot open file \"" + missing + "\". No such file or directory");
    EXPECT_FALSE(WideDeleteFile(missing));
    EXPECT_FALSE(Uni_MoveFileW(missing, folder.Path("b")));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(WideFileSetReadOnly(missing, true));
    EXPECT_EQ(WideFileGetAttr(missing), -1);
    TSearchRecW found;
    EXPECT_EQ(WideFindFirst(missing + "/*", 0, found), ENOENT);
    EXPECT_EQ(WideFindNext(found), kErrorNoMoreFiles);
    EXPECT_EQ(list.ToList(), QStringList{"é"});

    const QString saved = folder.Write("saved.txt", "old");
    {
        const test::FileSizeLimit fullDisk(4);
        EXPECT_THROW(list.SaveToFile(saved), EFCreateError);
    }
    EXPECT_EQ(folder.Read("saved.txt"), "old");
    EXPECT_EQ(folder.Entries(), (QStringList{"closed/", "kept/", "kept/a", "saved.txt"}));
    EXPECT_EQ(folder.Read("kept/a"), "A");
}

QStringList Found(const QString& pattern, int attributes) {
    QStringList names;
    TSearchRecW found;
    for (int code = WideFindFirst(pattern, attributes, found); code == 0;
         code = WideFindNext(found))
        names += found.Name;
    names.sort();
    return names;
}

TEST_F(WideFileSystem, FindsAndMovesEveryNameExactly) {
    const QByteArray names[] = {"caf\xE9", "a\nb\r", "*?[", "c:\\d", "💩", QByteArray(255, '\xFF')};
    for (const QByteArray& name : names)
        ASSERT_EQ(close(creat(folder_.Path().toUtf8() + '/' + name, 0600)), 0);

    const QStringList found = Found("*", faAnyFile);
    ASSERT_EQ(found.size(), std::ssize(names));
    for (const QString& name : found) {
        const QByteArray bytes = NativePath(name);
        EXPECT_TRUE(std::find(std::begin(names), std::end(names), bytes) != std::end(names));
        EXPECT_TRUE(WideFileExists(name));
        EXPECT_TRUE(Uni_MoveFileW(name, "moved"));
        EXPECT_FALSE(WideFileExists(name));
        EXPECT_TRUE(Uni_MoveFileW("moved", name));
        EXPECT_EQ(access(bytes, F_OK), 0);
    }
    EXPECT_EQ(Found("*", faAnyFile), found);
}

TEST_F(WideFileSystem, OnlySearchesTakeWildcards) {
    for (const char* name : {"a.txt", "[a].txt", "plain", ".hidden", "sub/b.txt"})
        folder_.Write(name);
    folder_.MakeLink("dangling", "nowhere");

    EXPECT_EQ(Found("*.*", 0), (QStringList{"[a].txt", "a.txt", "dangling", "plain"}));
    EXPECT_EQ(Found("*d*", faHidden), (QStringList{".hidden", "dangling"}));
    EXPECT_EQ(Found("[a].*", faAnyFile), QStringList{"[a].txt"});
    EXPECT_EQ(Found("sub", faDirectory), QStringList{"sub"});
    EXPECT_EQ(Found("s*/b.txt", faAnyFile), QStringList());
    EXPECT_TRUE(WideMatchingFileExists("sub/?.txt"));
    EXPECT_FALSE(WideFileExists("sub/?.txt"));
    EXPECT_TRUE(WideFileExists("dangling"));
    EXPECT_EQ(WideFileSearch("b.txt", ";;none;sub;"), "sub/b.txt");
}

TEST_F(WideFileSystem, ReportsAttributesTimesAndFailures) {
    const QString path = folder_.Write("a", "12345");
    const std::timespec times[] = {{0, 0}, {946'782'246, 0}};  // 2000-01-02 03:04:06
    ASSERT_EQ(utimensat(0, path.toUtf8(), times, 0), 0);
    EXPECT_TRUE(WideFileSetReadOnly("a", true));

    TSearchRecW found;
    ASSERT_EQ(WideFindFirst("?", 0, found), 0);
    EXPECT_EQ(found.Size, 5);
    EXPECT_EQ(found.Attr, faReadOnly | faArchive);
    EXPECT_EQ(found.Time, 0x2822'1883);
    EXPECT_EQ(WideFindNext(found), kErrorNoMoreFiles);
    EXPECT_EQ(WideFindFirst("none/*", 0, found), ENOENT);

    EXPECT_TRUE(Uni_CopyFileW("a", "b", true));
    EXPECT_FALSE(Uni_CopyFileW("a", "b", true));
    EXPECT_TRUE(WideFileSetReadOnly("b", false));
    EXPECT_FALSE(WideFileIsReadOnly("b"));
    EXPECT_TRUE(WideFileIsReadOnly("missing"));
    EXPECT_EQ(MessageOf<EFOpenError>([] { TUniFileStream("missing", fmOpenRead); }),
              "Cannot open file \"" + CurrentFolder() + "/missing\". No such file or directory");
    EXPECT_EQ(WideSysErrorMessage(9999), "Unspecified error (9999) from system.");

    const test::FileSizeLimit fullDisk(2);
    EXPECT_THROW(TUniFileStream("b", fmCreate).Write("abc"), EWriteError);
}

}  // namespace
}  // namespace quillix
