#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>

#include "platform/FileName.h"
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

}  // namespace
}  // namespace quillix::test
