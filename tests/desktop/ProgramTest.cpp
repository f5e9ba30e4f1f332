#include <QFile>
#include <QProcess>
#include <QTest>

#include "engine/ShellRegistration.h"
#include "platform/FileSystem.h"
#include "support/Desktop.h"
#include "ui/shell/FileTransfer.h"

namespace quillix {
namespace {

using namespace test;

constexpr int kPatienceMs = 120'000;

// The built program, copied elsewhere and started as a user would start it.
struct Program : testing::Test {
    Program() { QFile::copy(QUILLIX_PROGRAM, path); }

    // Returns its window. Another program may start it, in its own process.
    QString Start(QProcess& process, const QStringList& arguments,
                  const QString& program = {}) const {
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(program.isEmpty() ? path : program, arguments);
        return Await(process, "^Quillix$");
    }

    static QString Await(const QProcess& process, const QString& title) {
        const QString id = QString::number(process.processId());
        return OutputOf({"timeout", "120", "xdotool", "search", "--sync", "--onlyvisible", "--all",
                         "--pid", id, "--name", title})
            .trimmed();
    }

    QByteArray RunWithoutDisplay(const QStringList& arguments, const QString& folder = {}) const {
        return OutputOf(QStringList{"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-C",
                                    folder.isEmpty() ? files.Path() : folder, path} +
                        arguments);
    }

    const TempFolder home;
    const TempFolder files;
    const QString path = home.Path("quillix");
};

TEST_F(Program, RenamesWhatASecondStartHandsOverEvenAfterACrash) {
    home.Write("quillix.ini",
               "[Settings]\nDisplayMsgOnSuccessfulRename=0\n"
               "CloseProgramAfterSuccessfulRename=1\nSaveAndLoadDefaultPreset=1\n");
    home.Write("Presets/[default].qlp", "[Rule0]\nName=Insert\nConfig=TEXT:new+;WHERE:1\n");
    for (const char* name : {"-style", "sub/b", "sub/c"})
        files.Write(name);

    QProcess crashed;
    Start(crashed, {});
    crashed.kill();
    crashed.waitForFinished();

    QProcess running;
    running.setWorkingDirectory(files.Path());
    const QString window = Start(running, {"/enqueue", "-style"});
    // Relative to the folder of the second start, not to that of the first.
    EXPECT_EQ(RunWithoutDisplay({"/enqueue", "b", "./c"}, files.Path("sub")), "");
    EXPECT_TRUE(RunWithoutDisplay({"/uninstall"}).startsWith("Seems that Quillix is currently"));

    OutputOf({"xdotool", "windowfocus", "--sync", window, "key", "F5", "F6"});
    ASSERT_TRUE(running.waitForFinished(kPatienceMs));
    EXPECT_EQ(running.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(running.exitCode(), 0);
    EXPECT_EQ(files.Entries(), (QStringList{"new -style", "sub/", "sub/new b", "sub/new c"}));
    EXPECT_TRUE(home.Read("quillix.ini").contains("FilesTableColumns=0|3|4|"));
}

TEST_F(Program, AnEmptyPresetPathLoadsNothingAndTakesNoOtherArgument) {
    home.Write("quillix.ini",
               "[Settings]\nDisplayMsgOnSuccessfulRename=0\n"
               "CloseProgramAfterSuccessfulRename=1\nSaveAndLoadDefaultPreset=1\n");
    home.Write("Presets/[default].qlp", "[Rule0]\nName=Insert\nConfig=TEXT:new+;WHERE:1\n");
    const QString other =
        home.Write("other.qlp", "[Rule0]\nName=Insert\nConfig=TEXT:other+;WHERE:1\n");
    files.Write("a");

    QProcess running;
    const QString window = Start(running, {"/load", "", other});
    EXPECT_EQ(RunWithoutDisplay({"/enqueue", "a"}), "");
    OutputOf({"xdotool", "windowfocus", "--sync", window, "key", "F5", "F6"});
    ASSERT_TRUE(running.waitForFinished(kPatienceMs));
    EXPECT_EQ(running.exitCode(), 0);
    EXPECT_EQ(files.Entries(), QStringList{"new a"});
}

TEST_F(Program, RunsFromAReadOnlyFolderAndSaysWhatItCouldNotSave) {
    const QByteArray settings =
        "[Settings]\nDisplayMsgOnSuccessfulRename=0\n"
        "CloseProgramAfterSuccessfulRename=1\nSaveAndLoadDefaultPreset=1\n";
    const QByteArray preset = "[Rule0]\nName=Insert\nConfig=TEXT:new+;WHERE:1\n";
    home.Write("quillix.ini", settings);
    home.Write("Presets/[default].qlp", preset);
    const QStringList before = home.Entries();
    const QString file = files.Write("a", "A");

    // Even root cannot write to a read-only mount.
    const QString readOnly = R"(mount -o bind,ro "$0" "$0" && exec "$@")";
    QByteArray refusal;
    if (RunProgram({"unshare", "-m", "sh", "-c", readOnly, home.Path(), "true"},
                   Captured::OutputAndErrors, refusal) != 0)
        GTEST_SKIP() << "needs the right to mount: " << refusal.toStdString();
    QProcess running;
    const QString window =
        Start(running, {"-m", "sh", "-c", readOnly, home.Path(), path, file}, "unshare");
    OutputOf({"xdotool", "windowfocus", "--sync", window, "key", "F5", "F6"});
    // At its end the program cannot keep the rules, and says so.
    const QString error = Await(running, "^Error$");
    OutputOf({"xdotool", "windowfocus", "--sync", error, "key", "Return"});
    ASSERT_TRUE(running.waitForFinished(kPatienceMs));
    EXPECT_EQ(running.exitCode(), 0);
    EXPECT_EQ(files.Entries(), QStringList{"new a"});
    EXPECT_EQ(home.Entries(), before);
    EXPECT_EQ(home.Read("quillix.ini"), settings);
    EXPECT_EQ(home.Read("Presets/[default].qlp"), preset);
}

// As earlier versions offered the verb on files: an entry, and a default written down for it.
void WriteOldEntry(const FakeDesktop& desktop) {
    desktop.user.Write("applications/quillix-add-files.desktop",
                       "[Desktop Entry]\nType=Application\nName=Add to Quillix\n"
                       "Exec=quillix /enqueue %F\nMimeType=text/plain;\nNoDisplay=true\n"
                       "X-Quillix-KeptDefaults=text/plain=viewer.desktop;\n");
    desktop.user.Write("applications/mimeapps.list",
                       "[Default Applications]\ntext/plain=viewer.desktop\n");
}

TEST_F(Program, UninstallsWithoutADisplay) {
    const FakeDesktop desktop;
    const ShellRegistration registration(path);
    registration.RegisterPresetType(true);
    registration.RegisterFolderVerb(true);
    WriteOldEntry(desktop);
    EXPECT_EQ(RunWithoutDisplay({"/uninstall"}), "");
    EXPECT_FALSE(registration.IsPresetTypeRegistered() || registration.IsFolderVerbRegistered());
    EXPECT_EQ(desktop.user.Entries() + desktop.config.Entries(), QStringList());
}

TEST_F(Program, AStartTakesBackWhatEarlierVersionsRegistered) {
    const FakeDesktop desktop;
    WriteOldEntry(desktop);
    QProcess running;
    Start(running, {});
    running.kill();
    running.waitForFinished();
    EXPECT_EQ(desktop.user.Entries(), QStringList());
}

TEST(Clipboard, AnotherProgramReadsTheCutFiles) {
    const auto read = [](const QString& format) {
        QProcess reader;
        reader.start("xclip", {"-selection", "clipboard", "-out", "-target", format});
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return reader.state() == QProcess::NotRunning; }, kPatienceMs));
        return reader.readAllStandardOutput();
    };
    CopyFilesToClipboardForCut({"/a b#", QString("/caf") + QChar(0xDAE9)});
    EXPECT_EQ(read("text/uri-list"), "file:///a%20b%23\r\nfile:///caf%E9\r\n");
    EXPECT_EQ(read("x-special/gnome-copied-files"), "cut\nfile:///a%20b%23\nfile:///caf%E9");
    EXPECT_EQ(read("application/x-kde-cutselection"), "1");
}

}  // namespace
}  // namespace quillix
