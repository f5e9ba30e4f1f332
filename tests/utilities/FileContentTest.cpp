#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "platform/Exception.h"
#include "platform/Interruption.h"
#include "support/PollCounter.h"
#include "support/Sandbox.h"
#include "utilities/FileContent.h"
#include "utilities/FileTimes.h"
#include "utilities/Playlists.h"
#include "utilities/TextFile.h"

namespace quillix {
namespace {

class FileContent : public testing::Test {
protected:
    test::TempFolder temp;
};

TEST_F(FileContent, WritesAndReadsExactBytes) {
    const QString path = temp.Write("a", "something longer");
    const QByteArray bytes("a\0\xFF\r\n", 5);
    FileWriteContent(path, bytes);
    EXPECT_EQ(temp.Read("a"), bytes);
    EXPECT_EQ(FileReadContent(path), bytes);
    EXPECT_THROW(FileWriteContent(temp.Path("missing/a"), bytes), EFCreateError);
}

TEST_F(FileContent, WritingKeepsTheFileAndItsOtherLinks) {
    const QString path = temp.Write("in/a", "old and longer");
    ASSERT_EQ(link(qPrintable(path), qPrintable(temp.Path("in/b"))), 0);
    ASSERT_EQ(chmod(qPrintable(path), 0640), 0);
    struct stat before {};
    ASSERT_EQ(stat(qPrintable(path), &before), 0);

    FileWriteContent(path, "new");
    struct stat after {};
    ASSERT_EQ(stat(qPrintable(path), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(temp.Read("in/b"), "new");
    // Nothing was staged beside it.
    EXPECT_EQ(temp.Entries(), (QStringList{"in/", "in/a", "in/b"}));

    FileWriteContent(path, "");
    EXPECT_EQ(temp.Read("in/b"), "");
    {
        // A write that the disk refuses part way is reported.
        const test::FileSizeLimit fullDisk(4);
        EXPECT_THROW(FileWriteContent(path, "123456789"), EFCreateError);
    }
    EXPECT_EQ(temp.Read("in/b"), "1234");
}

TEST(FileContentOfAnotherUser, AWritableFileNeedsNoRightToItsFolder) {
    const test::OrdinaryUser user;
    const test::TempFolder temp;
    const QString path = temp.Write("a", "old");
    const QString readOnly = temp.Write("r", "kept");
    ASSERT_EQ(chmod(qPrintable(readOnly), 0444), 0);
    ASSERT_EQ(chmod(qPrintable(temp.Path()), 0555), 0);

    EXPECT_NO_THROW(FileWriteContent(path, "new"));
    EXPECT_THROW(FileWriteContent(readOnly, "lost"), EFCreateError);
    EXPECT_THROW(FileWriteContent(temp.Path("new"), "x"), EFCreateError);
    ASSERT_EQ(chmod(qPrintable(temp.Path()), 0755), 0);
    EXPECT_EQ(temp.Read("a"), "new");
    EXPECT_EQ(temp.Read("r"), "kept");
    EXPECT_EQ(temp.Entries(), (QStringList{"a", "r"}));
}

TEST_F(FileContent, WritesNothingButRegularFiles) {
    // A pipe without a reader would hold an ordinary open for writing for good.
    ASSERT_EQ(mkfifo(qPrintable(temp.Path("pipe")), 0600), 0);
    const QString folder = temp.MakeFolder("folder");
    for (const QString& path : {temp.Path("pipe"), folder})
        EXPECT_THROW(FileWriteContent(path, "x"), EFCreateError) << qPrintable(path);
    EXPECT_EQ(temp.Entries(), (QStringList{"folder/", "pipe"}));
}

TEST_F(FileContent, RefusesMissingFilesAndPipes) {
    ASSERT_EQ(mkfifo(qPrintable(temp.Path("pipe")), 0600), 0);
    for (const QString& path : {temp.Path("missing"), temp.Path("pipe")}) {
        QByteArray chunk;
        EXPECT_THROW(FileReadContent(path), EFOpenError);
        EXPECT_THROW(FileCountLines(path), EFOpenError);
        EXPECT_THROW(FindTextInFile("a", path), EInOutError);
        EXPECT_THROW(ReadFileChunk(path, 0, 1, chunk), EInOutError);
    }
}

TEST_F(FileContent, Lines) {
    const QByteArray longLine(16383, 'x');  // its CR and LF fall into different buffers
    const QString path = temp.Write("a", longLine + "\r\n\nlast");
    EXPECT_EQ(FileCountLines(path), 3);
    const QByteArray lines[] = {"", longLine, "", "last", ""};
    for (int number = 0; number < 5; ++number)
        EXPECT_EQ(FileReadLine(path, number), lines[number]) << number;
    EXPECT_EQ(FileCountLines(temp.Write("b", "a\r\n")), 1);
    EXPECT_EQ(FileCountLines(temp.Write("c", "")), 0);
}

// Each reads from the start only as far as it must, and tells how far that was: a line early in a
// large file costs one buffer.
TEST_F(FileContent, ReadingLinesGoesOnlyAsFarAsTheLine) {
    const QByteArray line = QByteArray(99, 'x') + '\n';
    const QString path = temp.Write("a", "first\r\n" + line.repeated(50'000));
    const std::int64_t size = 7 + line.size() * 50'000;
    LinesRead read;
    EXPECT_EQ(FileReadLine(path, 1, &read), "first");
    EXPECT_EQ(read.lines, 1);
    EXPECT_EQ(read.bytes, 7);
    EXPECT_EQ(FileReadLine(path, 3, &read), line.chopped(1));
    EXPECT_EQ(read.lines, 3);
    EXPECT_EQ(read.bytes, 7 + 2 * line.size());
    EXPECT_EQ(FileReadLine(path, 60'000, &read), "");
    EXPECT_EQ(read.lines, 50'001);
    EXPECT_EQ(read.bytes, size);
    EXPECT_EQ(FileCountLines(path, &read), 50'001);
    EXPECT_EQ(read.lines, 50'001);
    EXPECT_EQ(read.bytes, size);
    EXPECT_EQ(FileReadLine(path, 2, &read, 10), line.first(11));
}

// Reading and writing go a block at a time and ask the thread's interruption check before each,
// so that a limit ends them in a large file too.
TEST_F(FileContent, AsksTheInterruptionCheckAsItGoes) {
    const QByteArray content = QByteArray(99, 'x').append('\n').repeated(40'000);
    const QString path = temp.Write("a", content);
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"FileReadContent", [&] { FileReadContent(path); }},
        {"FileWriteContent", [&] { FileWriteContent(temp.Path("b"), content); }},
        {"FileCountLines", [&] { FileCountLines(path); }},
        {"FileReadLine", [&] { FileReadLine(path, 40'000); }},
    };
    for (const auto& [name, work] : cases) {
        test::PollCounter counter;
        const InterruptionScope watched(counter);
        work();
        EXPECT_GE(counter.Polls(), 4) << name;
    }
}

// A count follows a file that grows while it is read, and tells what it read; a limit ends one
// that another program never stops writing.
TEST_F(FileContent, CountingTheLinesOfAGrowingFileFollowsItAndCanBeEnded) {
    const QByteArray line = "a line\n";
    const QString path = temp.Write("log", line.repeated(10'000));
    const auto append = [&] {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(line.repeated(3'000));
    };
    test::PollCounter growing(0, [&](int poll) {
        if (poll <= 20)
            append();
    });
    {
        const InterruptionScope watched(growing);
        LinesRead read;
        EXPECT_EQ(FileCountLines(path, &read), 10'000 + 20 * 3'000);
        EXPECT_EQ(read.bytes, QFileInfo(path).size());
    }
    test::PollCounter endless(1'000, [&](int) { append(); });
    const InterruptionScope watched(endless);
    EXPECT_THROW(FileCountLines(path), test::Interrupted);
}

TEST_F(FileContent, FindsTextAfterAFalseStartAndAcrossBuffers) {
    EXPECT_EQ(FindTextInFile("AAB", temp.Write("a", "aaab")), 1);
    EXPECT_EQ(FindTextInFile("<title>", temp.Write("a", "<<TITLE>")), 1);
    EXPECT_EQ(FindTextInFile("abc", temp.Write("a", "ab")), -1);
    for (int offset = 32764; offset < 32770; ++offset)
        EXPECT_EQ(FindTextInFile("abc", temp.Write("a", QByteArray(offset, 'a') + "abc")), offset);
}

TEST_F(FileContent, ChunksAreAppendedUpToTheTotalLength) {
    const QString path = temp.Write("a", "0123456789");
    QByteArray bytes = "ab";
    ReadFileChunk(path, 3, 5, bytes);
    EXPECT_EQ(bytes, "ab345");
    ReadFileChunk(path, 8, 100, bytes);
    ReadFileChunk(path, 50, 100, bytes);
    EXPECT_EQ(bytes, "ab34589");
}

TEST_F(FileContent, SizesAndLocalTimes) {
    const QString path = temp.Write("a", "12345");
    const qint64 moment = QDateTime(QDate(2006, 1, 10), QTime(15, 30, 45)).toSecsSinceEpoch();
    const std::timespec times[] = {{0, 0}, {moment, 250'000'000}};
    ASSERT_EQ(utimensat(AT_FDCWD, qPrintable(path), times, 0), 0);

    EXPECT_EQ(DecodeDate(FileTimeModified(path)), (DateParts{2006, 1, 10}));
    EXPECT_EQ(DecodeTime(GetFileTimes(path)->modified), (TimeParts{15, 30, 45, 250}));
    EXPECT_GE(FileTimeCreated(path), FileTimeModified(path));
    EXPECT_EQ(WideFileSize(path), 5);

    ASSERT_EQ(chmod(qPrintable(path), 0400), 0);
    EXPECT_TRUE(WideDeleteFileForce(path));
    EXPECT_EQ(WideFileSize(path), -1);
    EXPECT_EQ(GetFileSize64(path), 0);
    EXPECT_EQ(FileTimeModified(path), 0);
    EXPECT_FALSE(GetFileTimes(path));
}

TEST_F(FileContent, PathLists) {
    const QString longName(300, 'n');
    const QString list =
        temp.Write("in/list", "\xEF\xBB\xBF#a.mp3\r\n\r\n  /x/../y.mp3 \ncaf\xE9\nhttp://b\n" +
                                  longName.toUtf8());
    const QString in = temp.Path("in/");
    EXPECT_EQ(ReadFileList(list),
              (TStringsArray{in + "#a.mp3", "/y.mp3", in + "café", in + "http:/b", in + longName}));
    EXPECT_EQ(ReadM3UPlaylist(list), (TStringsArray{"/y.mp3", in + "café", in + longName}));

    const QString pls = temp.Write("in/pls",
                                   "[Playlist]\nFile2=b\nTitle2=t\nFILE1= ../a\nFile3=\n"
                                   "File4=http://c\n[other]\nFile5=d\n");
    EXPECT_EQ(ReadPLSPlaylist(pls), (TStringsArray{in + "b", temp.Path("a")}));
    for (const auto read : {ReadFileList, ReadM3UPlaylist, ReadPLSPlaylist})
        EXPECT_EQ(read(temp.Path("missing")), TStringsArray{});
}

TEST(TextFile, OpensAtTheStartOrTheEndAndNeverTruncates) {
    TMemoryStream stream("0123456789");
    stream.SetPosition(5);
    TextFile file;
    file.AssignStream(stream, 4);
    EXPECT_THROW(file.ReadLine(), EInOutError);

    file.Rewrite();
    file.Write("abc");
    file.Append();
    file.WriteLine("");
    file.Write("z");
    file.Close();
    EXPECT_EQ(stream.Bytes(), "abc3456789\r\nz");

    file.Reset();
    EXPECT_THROW(file.Write("x"), EInOutError);
    EXPECT_EQ(file.ReadLine(), "abc3456789");
    EXPECT_FALSE(file.Eof());
    EXPECT_EQ(file.ReadLine(), "z");
    EXPECT_TRUE(file.Eof());
}

}  // namespace
}  // namespace quillix
