#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <functional>
#include <thread>

#include "platform/FileMove.h"
#include "platform/FileName.h"
#include "platform/FileSystem.h"
#include "platform/FolderReader.h"
#include "platform/Interruption.h"
#include "support/PollCounter.h"
#include "support/Sandbox.h"
#include "support/SteppedProcess.h"

namespace quillix {
namespace {

using test::TempFolder;

constexpr char kOtherFileSystem[] = "/dev/shm";
const std::error_code kSuccess;

// Runs `action` on a thread for which the kernel refuses the given system calls, as a lesser file
// system would.
void Without(const std::vector<unsigned>& calls, unsigned error,
             const std::function<void()>& action) {
    std::vector<sock_filter> filter{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (const unsigned call : calls) {
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 1));
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | error));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    std::thread([&] {
        const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
        ASSERT_EQ(prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0), 0);
        ASSERT_EQ(prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program), 0);
        action();
    }).join();
}

TEST(FileMove, ListsMovesAndRestoresEveryNameThatTheKernelAllows) {
    const QByteArray names[] = {
        "caf\xE9",          "\xED\xA0\xBD",         "a\nb\r", "*?[", "c:\\d", "💩",
        "\xEF\xBB\xBFmark", QByteArray(255, '\xFF')};
    for (const QByteArray& name : names) {
        const TempFolder folder;
        const QByteArray native = folder.Path().toUtf8() + '/' + name;
        ASSERT_TRUE(FileDescriptor(creat(native, 0600)));

        FolderReader reader(folder.Path());
        ASSERT_TRUE(reader.Next());
        const QString path = folder.Path(reader.Name());
        EXPECT_FALSE(reader.Next());
        EXPECT_EQ(MoveEntry(path, folder.Path("plain")), kSuccess);
        EXPECT_EQ(folder.Entries(), QStringList{"plain"});
        EXPECT_EQ(MoveEntry(folder.Path("plain"), path), kSuccess);
        EXPECT_EQ(access(native, F_OK), 0);
    }
}

void ExpectMovesThatNeverReplace() {
    const TempFolder folder;
    const QString source = folder.Write("a", "A");
    folder.Write("b", "B");
    folder.Write("A", "upper");
    folder.MakeLink("dangling", "nowhere");
    folder.MakeLink("here", ".");
    folder.MakeFolder("empty");
    folder.Write("full/x");
    const bool linked = link(source.toUtf8(), folder.Path("hard").toUtf8()) == 0;
    const QStringList before = folder.Entries();

    for (const QString taken : {"b", "A", linked ? "hard" : "b", "dangling", "empty"})
        EXPECT_EQ(MoveEntry(source, folder.Path(taken)), std::errc::file_exists);
    EXPECT_EQ(MoveEntry(folder.Path("full"), folder.Path("empty")), std::errc::file_exists);
    EXPECT_EQ(MoveEntry(folder.Path("full"), folder.Path("full/in")), std::errc::invalid_argument);
    EXPECT_EQ(MoveEntry(folder.Path("gone"), folder.Path("c")),
              std::errc::no_such_file_or_directory);
    EXPECT_EQ(MoveEntry(source, folder.Path(QString("c") + QChar() + "d")),
              std::errc::illegal_byte_sequence);
    for (const QString itself : {"a", "./a", "empty/../a", "here/a"})
        EXPECT_EQ(MoveEntry(source, folder.Path(itself)), kSuccess);
    EXPECT_EQ(folder.Entries(), before);
    EXPECT_EQ(folder.Read("b"), "B");

    for (const QString name : {"a", "dangling", "full"}) {
        EXPECT_EQ(MoveEntry(folder.Path(name), folder.Path("empty/" + name)), kSuccess);
        EXPECT_FALSE(EntryExists(folder.Path(name)));
    }
    EXPECT_EQ(folder.Read("empty/a"), "A");
}

TEST(FileMove, NeverReplaces) {
    ExpectMovesThatNeverReplace();
}

TEST(FileMove, NeverReplacesWhereTheFileSystemDoesNotHelp) {
    Without({SYS_renameat2}, EINVAL, ExpectMovesThatNeverReplace);
    Without({SYS_renameat2, SYS_linkat}, EOPNOTSUPP, ExpectMovesThatNeverReplace);
}

TEST(FileMove, KeepsContentModeAndTimesOnAnotherFileSystem) {
    const TempFolder here;
    const TempFolder there(kOtherFileSystem);
    const QByteArray content = QByteArray("0123456").repeated(400'000);
    const QString source = here.Write("a", content);
    const std::timespec times[] = {{1000, 1}, {2000, 2}};
    ASSERT_EQ(chmod(source.toUtf8(), 0751), 0);
    ASSERT_EQ(utimensat(AT_FDCWD, source.toUtf8(), times, 0), 0);

    EXPECT_EQ(MoveEntry(source, there.Path("b")), kSuccess);
    const EntryStatus moved = StatEntry(there.Path("b")).value();
    EXPECT_EQ(moved.permissions, 0751U);
    EXPECT_EQ(moved.accessed.tv_sec, 1000);
    EXPECT_EQ(moved.modified.tv_sec, 2000);
    EXPECT_TRUE(there.Read("b") == content);

    EXPECT_EQ(MoveEntry(here.MakeLink("link", "b"), there.Path("link")), kSuccess);
    EXPECT_EQ(CanonicalPath(there.Path("link")), CanonicalPath(there.Path("b")));
    EXPECT_EQ(MoveEntry(here.MakeFolder("sub"), there.Path("sub")), std::errc::cross_device_link);
    EXPECT_EQ(here.Entries(), QStringList{"sub/"});
    EXPECT_EQ(there.Entries(), (QStringList{"b", "link"}));
}

TEST(FileMove, AFailedMoveToAnotherFileSystemChangesNothing) {
    const TempFolder here;
    const TempFolder there(kOtherFileSystem);
    const QString source = here.Write("a", QByteArray(5000, 'a'));
    const QString taken = there.Write("taken", "old");
    const auto expectFailures = [&] {
        EXPECT_TRUE(MoveEntry(source, there.Path("b")));
        EXPECT_TRUE(ReplaceEntry(source, taken));
    };

    EXPECT_EQ(MoveEntry(source, taken), std::errc::file_exists);
    {
        const test::FileSizeLimit fullDisk(1000);
        expectFailures();
    }
    Without({SYS_fsync}, EIO, expectFailures);
    EXPECT_EQ(here.Read("a").size(), 5000);
    EXPECT_EQ(there.Entries(), QStringList{"taken"});
    EXPECT_EQ(there.Read("taken"), "old");
}

// The copy asks the thread's interruption check between blocks, and an end there, at the first
// block, in the middle or at the last, leaves the source and the target as they were.
TEST(FileMove, AMoveEndedDuringTheCopyChangesNothing) {
    const TempFolder here;
    const TempFolder there(kOtherFileSystem);
    const QByteArray content = QByteArray("0123456789abcdef").repeated(400'000);
    const QString source = here.Write("a", content);
    const QString taken = there.Write("taken", "old");
    int polls = 0;
    {
        test::PollCounter counter;
        const InterruptionScope watched(counter);
        std::int64_t copied = 0;
        EXPECT_EQ(MoveEntry(source, there.Path("a"), &copied), kSuccess);
        EXPECT_EQ(copied, content.size());
        EXPECT_EQ(MoveEntry(there.Path("a"), source), kSuccess);
        polls = counter.Polls() / 2;
    }
    ASSERT_GE(polls, 7);  // a block is a MiB
    const auto endAt = [](int poll, const std::function<std::error_code()>& move) {
        test::PollCounter ending(poll);
        const InterruptionScope watched(ending);
        EXPECT_THROW(move(), test::Interrupted) << poll;
    };
    for (const int poll : {1, polls / 2, polls - 1}) {
        endAt(poll, [&] { return MoveEntry(source, there.Path("b")); });
        endAt(poll, [&] { return ReplaceEntry(source, taken); });
    }
    EXPECT_TRUE(here.Read("a") == content);
    EXPECT_EQ(there.Entries(), QStringList{"taken"});
    EXPECT_EQ(there.Read("taken"), "old");
}

TEST(FileMove, CopiesNothingThatCouldNotBeRemoved) {
    // In a sticky folder only its owner may remove a file, though the folder is writable.
    if (geteuid() != 0)
        GTEST_SKIP() << "needs a file of another user";
    const TempFolder here;
    const QString source = here.Write("a", "A");
    ASSERT_EQ(chmod(here.Path().toUtf8(), 01777), 0);
    const test::OrdinaryUser user;
    const TempFolder there(kOtherFileSystem);

    EXPECT_EQ(MoveEntry(source, there.Path("b")), std::errc::operation_not_permitted);
    EXPECT_EQ(ReplaceEntry(source, there.Write("taken", "old")),
              std::errc::operation_not_permitted);
    EXPECT_EQ(there.Entries(), QStringList{"taken"});
    EXPECT_EQ(there.Read("taken"), "old");
}

// Replaces a file on another file system, and lets `meddle` act just before the given flush: the
// first is that of the copy, the second that of its folder. Returns whether the move succeeded.
bool ReplaceWithMeddling(const QString& from, const QString& to, int flush,
                         const std::function<void()>& meddle) {
    test::SteppedProcess move([&] { return !ReplaceEntry(from, to); });
    for (int i = 0; i < flush; ++i)
        EXPECT_TRUE(move.AdvanceTo(SYS_fsync));
    meddle();
    return move.Finish();
}

TEST(FileMove, WhatIsWrittenToTheSourceDuringTheMoveIsKept) {
    for (const int flush : {1, 2}) {
        for (const QString target : {"free", "taken"}) {
            const TempFolder here;
            const TempFolder there(kOtherFileSystem);
            there.Write("taken", "old");
            EXPECT_FALSE(ReplaceWithMeddling(here.Write("a", "A"), there.Path(target), flush,
                                             [&] { here.Write("a", "A and more"); }));
            EXPECT_EQ(here.Read("a"), "A and more");
            EXPECT_EQ(there.Entries(), QStringList{"taken"});
            EXPECT_EQ(there.Read("taken"), "old");
        }
    }
}

TEST(FileMove, AFolderThatTakesTheTargetDuringTheCopyStays) {
    const TempFolder here;
    const TempFolder there(kOtherFileSystem);
    const QString target = there.Write("taken");
    EXPECT_FALSE(ReplaceWithMeddling(here.Write("a"), target, 1, [&] {
        unlink(target.toUtf8());
        there.Write("taken/inner");
    }));
    EXPECT_EQ(here.Entries(), QStringList{"a"});
    EXPECT_EQ(there.Entries(), (QStringList{"taken/", "taken/inner"}));
}

TEST(FileMove, TheCopyStaysWhenTheSourceIsOutOfSight) {
    const TempFolder here;
    const TempFolder there(kOtherFileSystem);
    // As when a server goes away: nobody can tell whether the source is still there.
    EXPECT_FALSE(ReplaceWithMeddling(here.Write("sub/a", "A"), there.Path("b"), 2, [&] {
        rename(here.Path("sub").toUtf8(), here.Path("away").toUtf8());
        here.MakeLink("sub", "sub");
    }));
    EXPECT_EQ(there.Read("b"), "A");
}

TEST(FileMove, AFileSurvivesBeingMovedOverItselfThroughAnotherMount) {
    const TempFolder top(kOtherFileSystem);
    const QString file = top.Write("upper/a", "A");
    const QString view = top.MakeFolder("view");
    const QString layers = "lowerdir=" + top.MakeFolder("lower") +
                           ",upperdir=" + top.Path("upper") + ",workdir=" + top.MakeFolder("work");
    bool mounted = false;
    // The mount is this thread's alone, and goes with it.
    std::thread([&] {
        mounted = unshare(CLONE_NEWNS) == 0 &&
                  mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                  mount("overlay", view.toUtf8(), "overlay", 0, layers.toUtf8()) == 0;
        if (mounted) {
            EXPECT_TRUE(ReplaceEntry(view + "/a", file));
            EXPECT_TRUE(ReplaceEntry(file, view + "/a"));
        }
    }).join();
    if (!mounted)
        GTEST_SKIP() << "needs the right to mount";
    EXPECT_EQ(top.Read("upper/a"), "A");
}

TEST(FileMove, AFolderReplacesAFileOrLinkEvenOneThatItsPathLeadsThrough) {
    const TempFolder folder;
    const QString inner = folder.Write("d/d", "inner");
    EXPECT_TRUE(ReplaceEntry(folder.Path("d"), inner));
    EXPECT_EQ(ReplaceEntry(folder.Path("here/d"), folder.MakeLink("here", ".")), kSuccess);
    EXPECT_EQ(ReplaceEntry(folder.Path("here"), folder.Write("file")), kSuccess);
    EXPECT_EQ(folder.Entries(), (QStringList{"file/", "file/d"}));
}

TEST(FileMove, ReplacesFilesButNoFolderAndNotALinksOwnTarget) {
    const TempFolder here;
    const TempFolder there(kOtherFileSystem);
    const QString a = here.Write("a", "A");
    ASSERT_EQ(link(a.toUtf8(), here.Path("hard").toUtf8()), 0);

    EXPECT_EQ(ReplaceEntry(a, here.MakeFolder("sub")), std::errc::is_a_directory);
    EXPECT_TRUE(ReplaceEntry(here.MakeLink("link", "a"), a));
    EXPECT_EQ(ReplaceEntry(a, here.Path("./a")), kSuccess);
    EXPECT_EQ(ReplaceEntry(here.Path("hard"), a), kSuccess);
    EXPECT_EQ(ReplaceEntry(a, here.Write("b", "B")), kSuccess);
    EXPECT_EQ(ReplaceEntry(here.Path("b"), there.Write("c", "C")), kSuccess);
    EXPECT_EQ(here.Entries(), (QStringList{"link", "sub/"}));
    EXPECT_EQ(there.Entries(), QStringList{"c"});
    EXPECT_EQ(there.Read("c"), "A");
}

}  // namespace
}  // namespace quillix
