// A full disk, a read-only program folder and folders that the user may not change: each gives a
// clear result, and every file stays whole where it was.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/Presets.h"
#include "engine/RenFiles.h"
#include "engine/Renaming.h"
#include "engine/Settings.h"
#include "engine/rules/RuleRegistry.h"
#include "support/Sandbox.h"
#include "support/ScriptedPrompter.h"

namespace quillix {
namespace {

using test::Mount;
using test::TempFolder;

constexpr char kSettings[] = "[Settings]\r\nAlwaysOnTop=1\r\n";
constexpr char kPreset[] = "[Rule0]\r\nName=Extension\r\nConfig=EXTENSION:old;APPEND:0\r\n\r\n";

class DiskFaults : public testing::Test {
protected:
    DiskFaults() {
        program.Write("quillix.ini", kSettings);
        program.Write("Presets/[default].qlp", kPreset);
        program.Write("Presets/a.qlp", kPreset);
        rules.push_back(registry.CreateRule("Extension", "EXTENSION:new"));
        prompter.confirms = true;
    }

    // Every save fails, says why, and leaves the old file as it was.
    void ExpectNothingSaved(const QString& reason) {
        const QStringList before = program.Entries();
        const Settings on{.SaveAndLoadDefaultPreset = true};
        EXPECT_FALSE(presets.SavePreset("a", rules));
        EXPECT_FALSE(presets.SavePreset("b", rules));
        presets.SaveDefaultPreset(on, rules);
        SaveSettings(on, program.Path("quillix.ini"));
        ASSERT_EQ(prompter.errors.size(), 3);
        EXPECT_EQ(prompter.errors[0], "Could not save the \"a\" preset!\r\rCannot create file \"" +
                                          program.Path("Presets/a.qlp") + "\". " + reason);
        EXPECT_TRUE(prompter.errors[2].startsWith("Could not save the \"[default]\" preset!"));

        EXPECT_EQ(program.Entries(), before);
        EXPECT_EQ(program.Read("Presets/a.qlp"), kPreset);
        EXPECT_EQ(program.Read("Presets/[default].qlp"), kPreset);
        EXPECT_EQ(program.Read("quillix.ini"), kSettings);
        // What the next start reads.
        EXPECT_TRUE(LoadSettings(program.Path("quillix.ini")).AlwaysOnTop);
        EXPECT_EQ(presets.LoadDefaultPreset(on).value().front()->GetConfig(),
                  "EXTENSION:old;APPEND:0");
    }

    const TempFolder program;
    test::ScriptedPrompter prompter;
    RuleRegistry registry{prompter};
    Presets presets{program.Path(), registry, prompter};
    TRules rules;
};

TEST_F(DiskFaults, AFullDiskKeepsEveryFileWhole) {
    const TempFolder here;
    TRenFiles files;
    files.AddFile(here.Write("a", QByteArray(100'000, 'a'))).SetNewName(program.Path("a"));
    files.AddFile(here.Write("b", "B")).SetNewName(program.Path("Presets/b"));
    const bool mounted = test::WithMount(Mount::FullDisk, program.Path(), [&] {
        ExpectNothingSaved("No space left on device");

        // A move within the full disk needs no room; one onto it fails and leaves no copy.
        TRenFile& inside = files.AddFile(program.Path("quillix.ini"));
        inside.SetNewName("moved.ini");
        const QStringList before = program.Entries();
        const RenameCounts counts = RenameFiles(files, {}, prompter);
        EXPECT_EQ(counts.renamed, 1);
        EXPECT_EQ(counts.failed, 2);
        EXPECT_EQ(program.Read("moved.ini"), kSettings);
        EXPECT_EQ(UndoFiles(files), 1);
        EXPECT_EQ(program.Entries(), before);
    });
    if (!mounted)
        GTEST_SKIP() << "needs the right to mount";
    EXPECT_EQ(here.Read("a"), QByteArray(100'000, 'a'));
    EXPECT_EQ(here.Read("b"), "B");
}

TEST_F(DiskFaults, AReadOnlyProgramFolderKeepsWhatItHoldsAndStillStarts) {
    TRenFiles files;
    files.AddFile(program.Path("Presets/a.qlp")).SetNewName("c.qlp");
    const bool mounted = test::WithMount(Mount::ReadOnly, program.Path(), [&] {
        ExpectNothingSaved("Read-only file system");
        EXPECT_EQ(RenameFiles(files, {}, prompter).failed, 1);
        EXPECT_EQ(presets.ListPresets().size(), 2);
    });
    if (!mounted)
        GTEST_SKIP() << "needs the right to mount";
}

// Permission bits do not bind root, so this runs as another user where it can.
TEST(FoldersWithoutPermission, RefuseARenameOrUndoAndAddWhatCanBeRead) {
    const test::OrdinaryUser user;
    const TempFolder temp;
    temp.Write("open/a", "A");
    temp.Write("open/closed/b", "B");
    temp.Write("kept/c", "C");
    const QString closed = temp.Path("open/closed");
    const QString kept = temp.Path("kept");
    ASSERT_EQ(chmod(closed.toUtf8(), 0), 0);

    TRenFiles files;
    files.AddFolder(temp.Path("open"), {});
    ASSERT_EQ(files.Count(), 1);
    files.GetFile(0).SetNewName("../kept/a");
    files.AddFile(temp.Path("kept/c")).SetNewName("../open/c");
    ASSERT_EQ(chmod(kept.toUtf8(), 0500), 0);
    SilentPrompter prompter;
    const RenameCounts counts = RenameFiles(files, {}, prompter);
    EXPECT_EQ(counts.renamed, 0);
    EXPECT_EQ(counts.failed, 2);

    ASSERT_EQ(chmod(kept.toUtf8(), 0700), 0);
    ASSERT_EQ(RenameFiles(files, {}, prompter).renamed, 2);
    ASSERT_EQ(chmod(kept.toUtf8(), 0500), 0);
    EXPECT_EQ(UndoFiles(files), 0);
    EXPECT_EQ(files.GetFile(0).State, FileState::fsFailed);
    ASSERT_EQ(chmod(kept.toUtf8(), 0700), 0);
    ASSERT_EQ(chmod(closed.toUtf8(), 0700), 0);
    EXPECT_EQ(temp.Entries(),
              (QStringList{"kept/", "kept/a", "open/", "open/c", "open/closed/", "open/closed/b"}));
    EXPECT_EQ(temp.Read("kept/a") + temp.Read("open/c") + temp.Read("open/closed/b"), "ACB");
}

}  // namespace
}  // namespace quillix
