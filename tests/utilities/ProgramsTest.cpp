#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>

#include <QFile>

#include "platform/FileName.h"
#include "platform/Interruption.h"
#include "platform/Process.h"
#include "platform/Utf8.h"
#include "support/Sandbox.h"
#include "utilities/Programs.h"

namespace quillix::test {
namespace {

QByteArray Shell(const QByteArray& commands) {
    return "sh -c \"" + commands + '"';
}

// Holds a program back for as long as a test needs: reading a named pipe waits for its writer.
class Gate {
public:
    Gate() { EXPECT_EQ(mkfifo(path_.constData(), S_IRWXU), 0); }

    QByteArray Wait() const { return "cat " + path_; }

    // Returns once the program has come to the gate.
    void Open() const {
        QFile pipe(path_);
        EXPECT_TRUE(pipe.open(QIODevice::WriteOnly));
    }

private:
    TempFolder folder_;
    QByteArray path_ = folder_.Path("gate").toUtf8();
};

TEST(Programs, GiveTheirExitCodeOrSayThatTheyDidNotStart) {
    const TempFolder folder;
    const struct {
        QByteArray command;
        std::uint32_t expected;
    } cases[] = {
        {"true", 0},
        {Shell("exit 3"), 3},
        {Shell("kill -9 $$"), 128 + 9},
        {"cat", 0},  // its input is empty
        {"", kProgramNotStarted},
        {"no-such-program", kProgramNotStarted},
        {folder.Write("not-executable").toUtf8(), kProgramNotStarted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command.constData());
        EXPECT_EQ(ExecuteProgram(c.command, true), c.expected);
        QByteArray output = "left over";
        EXPECT_EQ(ExecConsoleApp(c.command, output), c.expected);
        EXPECT_EQ(output, "");
    }
    EXPECT_EQ(ExecuteProgram("no-such-program", false), kProgramNotStarted);
}

TEST(Programs, RunOnWhenNobodyWaits) {
    const Gate gate;
    ASSERT_EQ(ExecuteProgram(Shell(gate.Wait() + "; exit 3"), false), 0u);
    gate.Open();
}

TEST(Programs, GetTheirArgumentsByteForByteAndThroughNoShell) {
    const QByteArray notUtf8 = Narrow(DecodeFileName("caf\xE9"));
    QByteArray output;
    EXPECT_EQ(ExecConsoleApp("printf [%s] \"a  b\" $HOME * ; 'c' 😀 " + notUtf8, output), 0u);
    EXPECT_EQ(output, "[a  b][$HOME][*][;]['c'][😀][caf\xE9]");
}

TEST(Programs, CanPrintMoreThanAPipeHolds) {
    QByteArray numbers;
    for (int i = 1; i <= 100'000; ++i)
        numbers += QByteArray::number(i) + '\n';

    QByteArray output;
    EXPECT_EQ(ExecConsoleApp(Shell("seq 100000; seq 100000 >&2; exit 7"), output), 7u);
    EXPECT_TRUE(output == QByteArray(numbers + numbers));

    EXPECT_EQ(ExecConsoleApp("head -c 131072 /dev/zero", output), 0u);
    EXPECT_TRUE(output == QByteArray(131072, '\0'));
}

TEST(Programs, EndEvenIfTheyLeaveAnotherHoldingTheirOutput) {
    const Gate gate;
    QByteArray output;
    ASSERT_EQ(ExecConsoleApp(Shell(gate.Wait() + " & echo done; exit 5"), output), 5u);
    EXPECT_EQ(output, "done\n");
    gate.Open();
}

TEST(Programs, AreWaitedForAfterTheyCloseTheirOutput) {
    QByteArray output;
    EXPECT_EQ(ExecConsoleApp(Shell("echo a; exec >&- 2>&-; seq 100000 >/dev/null; exit 4"), output),
              4u);
    EXPECT_EQ(output, "a\n");
}

// A line whose words could never be given to a program is split no further than that shows; blanks
// take no room, so a line that is mostly blanks still starts.
TEST(Programs, SplitACommandLineOnlyAsFarAsAProgramCouldTakeIt) {
    const qsizetype space = ArgumentSpace();
    QByteArray words = "true";
    for (qsizetype i = 0; i < space / 2; ++i)
        words += " a";
    CommandLineWork work;
    EXPECT_EQ(ExecuteProgram(words, true, &work), kProgramNotStarted);
    EXPECT_EQ(work.words, (space - 13) / 10 + 2);  // "true" takes 13 bytes of it, each "a" 10
    EXPECT_LT(work.bytes, words.size() / 4);
    QByteArray output;
    EXPECT_EQ(ExecConsoleApp(words, output, 100, &work), kProgramNotStarted);

    const QByteArray blanks = "echo a" + QByteArray(space, ' ') + 'b';
    EXPECT_EQ(ExecConsoleApp(blanks, output, 100, &work), 0u);
    EXPECT_EQ(output, "a b\n");
    EXPECT_EQ(work.words, 3);
    EXPECT_EQ(work.bytes, blanks.size());
}

// Taking in the output is the caller's work, which its check may end; only waiting for more is
// left out. A program that nobody reads any more does not live on, nor wait to be reaped.
TEST(Programs, GoWhenTheCallerStopsTakingTheirOutput) {
    struct Ended {};
    struct Ending final : InterruptionCheck {
        void Check() override {
            if (++checks == 4)
                throw Ended{};
        }
        void BeginWait() override { ++waits; }
        void EndWait() override {}
        int checks = 0;
        int waits = 0;
    } check;
    const TempFolder folder;
    const QString pidFile = folder.Path("pid");
    QByteArray output;
    {
        const InterruptionScope scope(check);
        EXPECT_THROW(ExecConsoleApp(Shell("echo $$ >" + pidFile.toUtf8() + "; exec yes"), output,
                                    std::int64_t{1} << 26),
                     Ended);
    }
    EXPECT_EQ(check.checks, 4);
    EXPECT_GT(check.waits, 0);
    QFile file(pidFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const pid_t pid = file.readAll().trimmed().toInt();
    ASSERT_GT(pid, 0);
    EXPECT_EQ(kill(pid, 0), -1);  // a zombie would still be there
    EXPECT_EQ(errno, ESRCH);
}

}  // namespace
}  // namespace quillix::test
