#include <gtest/gtest.h>
#include <sys/syscall.h>

#include <algorithm>
#include <vector>

#include <QFileInfo>

#include "engine/Presets.h"
#include "engine/RenFiles.h"
#include "engine/Renaming.h"
#include "engine/Settings.h"
#include "engine/rules/RuleRegistry.h"
#include "support/Sandbox.h"
#include "support/ScriptedPrompter.h"
#include "support/SteppedProcess.h"

namespace quillix {
namespace {

using test::TempFolder;

constexpr long kNever = -1;
// Enough that a kill in the middle of a run leaves many files on either side of it.
constexpr int kManyFiles = 3000;

// Kills the action before its first system call of one kind. A process that stands before a call
// has left on disk what a kill would leave, so one that is never killed is checked at every call.
void RunUntilKilled(long fatalCall, const std::function<bool()>& action,
                    const std::function<void(bool finished)>& check) {
    {
        test::SteppedProcess process(action);
        if (fatalCall == kNever) {
            while (process.Step() && !testing::Test::HasFailure())
                check(false);
            EXPECT_TRUE(process.Finish());
        } else {
            EXPECT_TRUE(process.AdvanceTo(fatalCall));
        }
    }
    check(fatalCall == kNever);
}

QByteArray ContentOf(const TempFolder& folder, const QString& name) {
    return QFileInfo::exists(folder.Path(name)) ? folder.Read(name) : QByteArray();
}

class Kill : public testing::TestWithParam<long> {};

INSTANTIATE_TEST_SUITE_P(Before, Kill, testing::Values(SYS_write, SYS_fsync, kNever));

TEST_P(Kill, EveryFileOfARenameIsWholeUnderItsOldOrItsNewName) {
    const TempFolder here;
    const TempFolder there("/dev/shm");
    const struct {
        QString name;
        QByteArray content;
        const TempFolder& folder;
        QString newName;
        QByteArray inTheWay;
    } moves[] = {
        {"a", "A", here, "renamed", ""},
        {"b", "B", here, "taken", "old"},
        {"c", QByteArray("copied in two blocks").repeated(60'000), there, "new/moved", ""},
        {"d", "D", there, "taken", "old"},
        {"e", "E", here, "x/y/down", ""},
    };
    TRenFiles files;
    for (const auto& move : moves) {
        files.AddFile(here.Write(move.name, move.content))
            .SetNewName(move.folder.Path(move.newName));
        if (!move.inTheWay.isEmpty())
            move.folder.Write(move.newName, move.inTheWay);
    }
    test::ScriptedPrompter prompter;
    prompter.answers = {OverwriteAnswer::YesToAll};

    const auto rename = [&] {
        return RenameFiles(files, {.OverwriteWithNewName = true}, prompter).failed == 0;
    };
    RunUntilKilled(GetParam(), rename, [&](bool finished) {
        for (const auto& move : moves) {
            const QByteArray target = ContentOf(move.folder, move.newName);
            const bool waits =
                target == move.inTheWay && ContentOf(here, move.name) == move.content;
            EXPECT_TRUE(target == move.content || (waits && !finished)) << qPrintable(move.name);
        }
    });
}

TEST_P(Kill, APresetIsTheOldOneOrTheNewOne) {
    const TempFolder program;
    program.Write("Presets/[default].qlp", "old");
    SilentPrompter prompter;
    const RuleRegistry registry(prompter);
    Presets presets(program.Path(), registry, prompter);
    TRules rules;
    rules.push_back(registry.CreateRule("Extension", "EXTENSION:new"));
    const QByteArray saved = "[Rule0]\r\nName=Extension\r\nConfig=EXTENSION:new;APPEND:0\r\n\r\n";

    const auto save = [&] { return presets.SavePreset("[default]", rules); };
    RunUntilKilled(GetParam(), save, [&](bool finished) {
        const QByteArray content = program.Read("Presets/[default].qlp");
        EXPECT_TRUE(content == saved || (content == "old" && !finished)) << content.constData();
        EXPECT_EQ(presets.ListPresets(), QStringList{"[default]"});
    });
}

TEST(Kill, MidwayThroughManyFilesEachIsWholeUnderItsOldOrItsNewName) {
    const TempFolder here;
    const TempFolder there("/dev/shm");
    struct Move {
        QString name;
        QByteArray content;
        const TempFolder& folder;
    };
    std::vector<Move> moves;
    TRenFiles files;
    for (int i = 0; i < kManyFiles; ++i) {
        // Every third goes to another file system, and a few of those take two blocks to copy.
        const QString name = QString::number(i);
        moves.push_back({name, name.toUtf8().repeated(i % 1000 == 0 ? 300'000 : 1 + i % 5),
                         i % 3 == 0 ? there : here});
        files.AddFile(here.Write(name, moves.back().content))
            .SetNewName(moves.back().folder.Path("new/" + name));
    }
    SilentPrompter prompter;
    {
        test::SteppedProcess process([&] { return RenameFiles(files, {}, prompter).failed == 0; });
        // A file that stays on its file system takes one move and one that leaves it two, so the
        // middle of the run lies about two thirds of kManyFiles moves in.
        for (int move = 0; move < kManyFiles * 2 / 3; ++move)
            ASSERT_TRUE(process.AdvanceTo(SYS_renameat2));
    }

    QStringList expected{"new/", "new/"};
    int renamed = 0;
    for (const Move& move : moves) {
        const bool isOld = QFileInfo::exists(here.Path(move.name));
        const bool isNew = QFileInfo::exists(move.folder.Path("new/" + move.name));
        ASSERT_TRUE(isOld || isNew) << qPrintable(move.name);
        EXPECT_TRUE(!isOld || here.Read(move.name) == move.content) << qPrintable(move.name);
        EXPECT_TRUE(!isNew || move.folder.Read("new/" + move.name) == move.content)
            << qPrintable(move.name);
        // Within a file system a move is a single step.
        EXPECT_FALSE(isOld && isNew && &move.folder == &here) << qPrintable(move.name);
        renamed += isNew;
        if (isOld)
            expected += move.name;
        if (isNew)
            expected += "new/" + move.name;
    }
    EXPECT_GT(renamed, kManyFiles / 4);
    EXPECT_LT(renamed, kManyFiles * 3 / 4);

    // Besides those, a copy to another file system may wait, whole, for its name, while its source
    // is still there.
    QStringList found = here.Entries() + there.Entries();
    for (const QString& name : expected)
        found.removeOne(name);
    EXPECT_LE(found.size(), 1) << qPrintable(found.join(' '));
    for (const QString& name : found) {
        const QByteArray content = there.Read(name);
        EXPECT_TRUE(name.startsWith("new/.quillix-")) << qPrintable(name);
        EXPECT_TRUE(std::any_of(moves.begin(), moves.end(), [&](const Move& move) {
            return move.content == content && expected.contains(move.name);
        }));
    }
}

}  // namespace
}  // namespace quillix
