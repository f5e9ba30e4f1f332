#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/RenFile.h"
#include "platform/FileName.h"
#include "support/Sandbox.h"
#include "utilities/FileTimes.h"

namespace quillix {
namespace {

using enum FileState;

class RenFile : public testing::Test {
protected:
    test::TempFolder temp;
    TRenFile file{temp.Write("a.txt", "content")};
};

TEST_F(RenFile, ValidationLooksAtWhatIsOnDisk) {
    temp.Write("A.TXT");
    temp.MakeFolder("sub");
    temp.MakeLink("here", ".");
    temp.MakeLink("dangling", "nowhere");
    temp.MakeLink("alias", "a.txt");
    ASSERT_EQ(link(qPrintable(file.GetFullPath()), qPrintable(temp.Path("hard"))), 0);
    const QString longest = "new/" + QString(260 - temp.Path("new/").size(), 'n');

    const std::pair<QString, FileState> cases[] = {
        {"b.txt", fsValid},
        {"a.txt", fsValid},
        {"A.txt", fsValid},
        {"./a.txt", fsValid},
        {"sub/../a.txt", fsValid},
        {"here/a.txt", fsValid},
        {"new?/x.txt", fsValid},
        {longest, fsValid},
        {longest + 'n', fsPathTooLong},
        {QString(127, u'ж'), fsValid},
        {QString(128, u'ж'), fsPathTooLong},
        {"A.TXT", fsTargetExists},
        {"sub", fsTargetExists},
        {"dangling", fsTargetExists},
        {"alias", fsTargetExists},
        {"hard", fsTargetExists},
        {temp.Path("A.TXT"), fsTargetExists},
        {"", fsInvalidName},
        {"  ", fsInvalidName},
        {"a:b", fsInvalidName},
        {"sub/", fsInvalidName},
        {QString("😀").left(1) + "/x", fsInvalidName},
    };
    for (const auto& [newName, state] : cases) {
        EXPECT_EQ(file.Validate(newName), state == fsValid) << qPrintable(newName);
        EXPECT_EQ(file.State, state) << qPrintable(newName);
    }
}

TEST_F(RenFile, ASecondUndoRenamesAgain) {
    EXPECT_TRUE(file.Undo());
    EXPECT_EQ(file.State, fsNone);

    file.SetNewName("x/y/b.txt");
    ASSERT_TRUE(file.Rename(file.GetNewName()));
    EXPECT_EQ(file.State, fsRenamed);
    EXPECT_EQ(file.GetPath(), temp.Path("x/y/"));
    EXPECT_EQ(file.GetName(), "b.txt");
    EXPECT_EQ(file.GetNewName(), "");

    ASSERT_TRUE(file.Undo());
    EXPECT_EQ(temp.Entries(), (QStringList{"a.txt", "x/", "x/y/"}));
    ASSERT_TRUE(file.Undo());
    EXPECT_EQ(temp.Read("x/y/b.txt"), "content");
    EXPECT_EQ(file.OldFullPath(), temp.Path("a.txt"));
}

TEST_F(RenFile, AFailureChangesNothingAndLeavesNothingToUndo) {
    temp.Write("taken", "other");
    for (const QString& newName :
         {QString("taken"), QString(""), QString("new/"), QString("new/x") + QChar()}) {
        ASSERT_TRUE(file.Rename("./a.txt"));
        file.SetNewName(newName);
        EXPECT_FALSE(file.Rename(newName));
        EXPECT_EQ(file.State, fsFailed);
        EXPECT_EQ(file.GetNewName(), newName);
        EXPECT_FALSE(file.CanUndo());
        EXPECT_EQ(temp.Entries(), (QStringList{"a.txt", "taken"}));
    }

    ASSERT_TRUE(file.Rename("b.txt"));
    temp.Write("a.txt", "newcomer");
    EXPECT_FALSE(file.Undo());
    EXPECT_EQ(file.State, fsFailed);
    EXPECT_FALSE(file.CanUndo());
    EXPECT_EQ(temp.Read("a.txt"), "newcomer");
}

TEST_F(RenFile, NoFolderIsMadeForAFileThatHasGone) {
    TRenFile inner(temp.Write("old/inner"));
    TRenFile folder(temp.Path("old"));
    EXPECT_TRUE(folder.IsFolder());
    ASSERT_TRUE(folder.Rename("new"));
    EXPECT_FALSE(inner.Rename("other"));
    EXPECT_TRUE(folder.Undo());
    EXPECT_EQ(temp.Entries(), (QStringList{"a.txt", "old/", "old/inner"}));
}

TEST_F(RenFile, AFolderNeedsANameToo) {
    TRenFile folder(temp.MakeFolder("old"));
    for (const char* newName : {"new/", "old/.", "old/sub/.."})
        EXPECT_FALSE(folder.Rename(newName)) << newName;
    EXPECT_EQ(temp.Entries(), (QStringList{"a.txt", "old/"}));
}

TEST_F(RenFile, ANameThatIsNoUtf8IsRestoredExactly) {
    const QByteArray path = temp.Path().toUtf8() + "/caf\xE9";
    close(creat(path.constData(), 0600));
    TRenFile odd(DecodeFileName(path));
    ASSERT_TRUE(odd.Rename(odd.GetName() + "s"));
    EXPECT_EQ(access((path + "s").constData(), F_OK), 0);
    ASSERT_TRUE(odd.Undo());
    EXPECT_EQ(access(path.constData(), F_OK), 0);
}

TEST_F(RenFile, SizeAndTimesAreReadOnce) {
    const TDateTime modified = file.GetTimeModified();
    EXPECT_EQ(modified, FileTimeModified(file.GetFullPath()));
    ASSERT_EQ(unlink(qPrintable(file.GetFullPath())), 0);
    EXPECT_EQ(file.GetTimeModified(), modified);
    EXPECT_EQ(file.GetSize(), 7);

    const TRenFile missing(file.GetFullPath());
    EXPECT_EQ(missing.GetSize(), TRenFile::kUnknownSize);
    EXPECT_FALSE(missing.ReadTimes());
    EXPECT_EQ(missing.GetTimeCreated(), kUnknownFileTime);
}

}  // namespace
}  // namespace quillix
