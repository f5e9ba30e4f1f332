#include <gtest/gtest.h>
#include <sys/stat.h>

#include <random>

#include "engine/Presets.h"
#include "engine/Preview.h"
#include "engine/RenFiles.h"
#include "engine/SavedTexts.h"
#include "engine/Settings.h"
#include "engine/rules/RuleRegistry.h"
#include "platform/Exception.h"
#include "support/Sandbox.h"
#include "support/ScriptedPrompter.h"

namespace quillix {
namespace {

class SavedFiles : public testing::Test {
protected:
    SavedFiles() {
        rules.push_back(registry.CreateRule("Extension", "EXTENSION:é"));
        rules.push_back(registry.CreateRule("UserInput", "INPUT:a%0Db"));
    }

    static QStringList Described(const std::optional<TRules>& loaded) {
        QStringList lines;
        for (const auto& rule : loaded.value())
            lines += rule->GetStatement();
        return lines;
    }

    test::TempFolder temp;
    test::ScriptedPrompter prompter;
    RuleRegistry registry{prompter};
    Presets presets{temp.Path(), registry, prompter};
    TRules rules;
};

TEST_F(SavedFiles, APresetIsAnIniFileWithASectionForEachRule) {
    ASSERT_TRUE(presets.SavePreset("my.best", rules));
    EXPECT_EQ(temp.Read("Presets/my.best.qlp"),
              "[Rule0]\r\nName=Extension\r\nConfig=EXTENSION:%C3%A9;APPEND:0\r\n\r\n"
              "[Rule1]\r\nName=UserInput\r\nConfig=INPUT:a%0Db;LEAVEORIGINALEXTENSION:0\r\n\r\n");
    temp.Write("Presets/notes.txt");
    EXPECT_EQ(presets.ListPresets(), QStringList{"my.best"});
    EXPECT_EQ(Described(presets.LoadPreset("my.best")), Described(std::move(rules)));
}

TEST_F(SavedFiles, SectionsLoadInFileOrderAndUnknownRulesAreSkipped) {
    const QString path =
        temp.Write("else/where.ini",
                   "; note\n[Rule1]\n name=extension \n[Rule0]\nName=Nope\n[None]\n"
                   "[Foo]\nCONFIG=TEXT:a=b\nName=Insert\n");
    EXPECT_EQ(Described(presets.LoadPreset(path, true)),
              (QStringList{"Remove extension", "Insert \"a=b\""}));
    EXPECT_EQ(presets.LastPresetName(), "where");
    EXPECT_FALSE(presets.LoadPreset("missing"));
    EXPECT_EQ(presets.LastPresetName(), "where");

    EXPECT_TRUE(presets.ImportPresetFile(path));
    EXPECT_FALSE(presets.ImportPresetFile(temp.Write("where.qlp", "second")));
    EXPECT_EQ(temp.Read("Presets/where.qlp"), temp.Read("else/where.ini"));
}

TEST_F(SavedFiles, APresetThatIsNotSavedLeavesTheOldOneWhole) {
    const QString path = temp.Write("Presets/a.qlp", "old");
    EXPECT_FALSE(presets.SavePreset("a", rules));
    EXPECT_EQ(prompter.errors.size(), 0);

    prompter.confirms = true;
    {
        const test::FileSizeLimit fullDisk(10);
        EXPECT_FALSE(presets.SavePreset("a", rules));
        EXPECT_FALSE(SaveRulesToFile(rules, path));
    }
    EXPECT_EQ(prompter.errors.size(), 1);
    EXPECT_EQ(temp.Read("Presets/a.qlp"), "old");
    EXPECT_EQ(presets.LastPresetName(), "");

    EXPECT_TRUE(presets.SavePreset("a", rules));
    EXPECT_EQ(presets.LastPresetName(), "a");
}

TEST_F(SavedFiles, AReadOnlyProgramFolderIsGivenAsTheReason) {
    ASSERT_EQ(chmod(qPrintable(temp.Path()), 0555), 0);
    const test::OrdinaryUser user;
    EXPECT_FALSE(presets.SavePreset("a", rules));
    EXPECT_TRUE(prompter.errors.value(0).endsWith("Permission denied"));
}

TEST_F(SavedFiles, TheDefaultPresetIsSavedWithoutAQuestionAndNotRemembered) {
    presets.SaveDefaultPreset({}, rules);
    EXPECT_EQ(temp.Entries(), QStringList{});

    const Settings on{.SaveAndLoadDefaultPreset = true};
    presets.SaveDefaultPreset(on, {});
    presets.SaveDefaultPreset(on, rules);
    EXPECT_EQ(prompter.confirmationsAsked, 0);
    EXPECT_FALSE(presets.LoadDefaultPreset({}));
    EXPECT_EQ(Described(presets.LoadDefaultPreset(on)).size(), 2);
    EXPECT_EQ(presets.LastPresetName(), "");

    presets.SavePreset("named", rules);
    EXPECT_FALSE(presets.LoadDefaultPreset(on));
}

TEST_F(SavedFiles, AlphabetsAndScripts) {
    Translits translits(temp.Path(), prompter);
    Scripts scripts(temp.Path(), prompter);
    EXPECT_TRUE(translits.SaveTranslit("ru", "ж=zh\r\n"));
    EXPECT_TRUE(scripts.SaveScript("s", "\xE9\n"));
    EXPECT_FALSE(translits.SaveTranslit("ru", "declined"));
    EXPECT_FALSE(scripts.SaveScript("s", "declined"));
    EXPECT_EQ(temp.Read("Translits/ru.txt"), "ж=zh\r\n");
    EXPECT_EQ(temp.Read("Scripts/s.pas"), "\xE9\n");
    EXPECT_EQ(scripts.LoadScript("s"), "\xE9\n");
    EXPECT_FALSE(scripts.LoadScript("missing"));
    EXPECT_EQ(scripts.LastScriptName(), "s");

    temp.Write("Translits/marked.txt", "\xEF\xBB\xBFя=ya");
    EXPECT_EQ(translits.LoadTranslit("marked"), "я=ya");
    EXPECT_EQ(translits.LoadTranslit("missing"), "");
    EXPECT_EQ(translits.LastTranslitName(), "marked");
}

TEST_F(SavedFiles, ANameCannotLeadOutOfItsFolder) {
    Scripts scripts(temp.Path(), prompter);
    temp.MakeFolder("Scripts");
    temp.Write("secret.pas");
    EXPECT_FALSE(scripts.LoadScript("../secret"));
    EXPECT_THROW(scripts.SaveScript("../out", "x"), Exception);
    EXPECT_FALSE(presets.SavePreset("../out", rules));
    EXPECT_EQ(temp.Entries(), (QStringList{"Scripts/", "secret.pas"}));
}

TEST_F(SavedFiles, SettingsKeepTheirDefaultsForWhatIsMissingOrUnreadable) {
    EXPECT_EQ(ConfigFileName("/opt/a.b/Other"), "/opt/a.b/Other.ini");
    EXPECT_EQ(LoadSettings(temp.Path("missing")), Settings{});
    EXPECT_EQ(LoadSettings(temp.MakeFolder("folder")), Settings{});
    SaveSettings({}, temp.Path("folder"));

    const QString path = temp.Write("a.ini",
                                    "[Settings]\nAlwaysOnTop=2\nAutoSizeTable=yes\n"
                                    "[MetaTags]\nSupport=0\n[Position]\nWidth=7\n[Other]\nKey=1\n");
    Settings settings = LoadSettings(path);
    EXPECT_EQ(settings, (Settings{.AlwaysOnTop = true, .MetaTagSupport = false}));

    settings.PositionWidth = 800;
    SaveSettings(settings, path);
    EXPECT_TRUE(temp.Read("a.ini").contains("[Position]\r\nWidth=7\r\n\r\n[Other]\r\nKey=1\r\n"));
}

TEST_F(SavedFiles, EverySettingComesBack) {
    const QString path = temp.Path("a.ini");
    SaveSettings({.RememberLocation = true}, path);
    const QByteArray defaults = temp.Read("a.ini");
    EXPECT_TRUE(defaults.startsWith("[Settings]\r\nDisplayMsgOnSuccessfulRename=1\r\n"));
    ASSERT_EQ(defaults.count('='), 29);

    // Changes one value at a time, so that two keys cannot share a variable.
    for (qsizetype at = defaults.indexOf('='); at >= 0; at = defaults.indexOf('=', at + 1)) {
        QByteArray changed = defaults;
        changed.replace(at + 1, defaults.indexOf('\r', at) - at - 1,
                        defaults[at + 1] == '1' ? "0" : "1");
        temp.Write("a.ini", changed);
        const Settings settings = LoadSettings(path);
        temp.Write("a.ini", defaults);
        SaveSettings(settings, path);
        EXPECT_EQ(temp.Read("a.ini"), changed);
    }
}

QByteArray Damaged(QByteArray text, std::mt19937& random) {
    const QByteArrayList splinters{"",
                                   "[",
                                   "]",
                                   "=",
                                   ";",
                                   ":",
                                   "%",
                                   "\"",
                                   ",",
                                   "\n",
                                   "\xFF",
                                   QByteArray(1, '\0'),
                                   "-2147483648",
                                   "2147483647",
                                   "2",
                                   "5"};
    for (unsigned count = 1 + random() % 40; count > 0; --count) {
        const auto at = static_cast<qsizetype>(random() % (text.size() + 1));
        const auto length = static_cast<qsizetype>(random() % 3);
        text.replace(at, length, splinters[random() % splinters.size()]);
    }
    return text;
}

TEST_F(SavedFiles, DamagedFilesNeverStopTheProgram) {
    rules.clear();
    for (const auto& prototype : registry.RulePrototypes()) {
        if (prototype->Name() != "Script")  // one that does not compile is meant to stop a preview
            rules.push_back(registry.CreateRule(prototype->Name(),
                                                prototype->GetConfig().replace(":;", ":a;")));
    }
    ASSERT_TRUE(SaveRulesToFile(rules, temp.Path("preset")));
    SaveSettings({.RememberLocation = true}, temp.Path("settings"));
    const QByteArray preset = temp.Read("preset");
    const QByteArray settings = temp.Read("settings");
    const QByteArray list = QByteArray("/x/Banana 1.2.txt,\"b,\"\"c\"\r\n.a,\r\n").repeated(9);

    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        TRenFiles files;
        prompter.choice = {temp.Write("list.csv", Damaged(list, random)), 1};
        ASSERT_TRUE(files.ImportFromFile(prompter));
        const TRules loaded =
            LoadRulesFromFile(temp.Write("preset", Damaged(preset, random)), registry);
        for (const auto& rule : loaded)
            rule->GetStatement();
        EXPECT_NO_THROW(ApplyRules(
            files, loaded, LoadSettings(temp.Write("settings", Damaged(settings, random)))));
        files.ValidateAll();
    }
}

}  // namespace
}  // namespace quillix
