#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <ctime>

#include <QDateTime>

#include "engine/Preview.h"
#include "engine/RenFiles.h"
#include "engine/Renaming.h"
#include "engine/Settings.h"
#include "engine/rules/RuleRegistry.h"
#include "platform/Exception.h"
#include "platform/FileName.h"
#include "platform/FolderReader.h"
#include "support/Sandbox.h"
#include "support/ScriptedPrompter.h"

namespace quillix {
namespace {

using enum OverwriteAnswer;

class Runs : public testing::Test {
protected:
    // A file whose content is its first name.
    TRenFile& Add(const QString& name, const QString& newName = {}) {
        TRenFile& file = files.AddFile(temp.Write(name, name.toUtf8()));
        file.SetNewName(newName);
        return file;
    }

    void AddRule(const QString& name, const QString& config) {
        rules.push_back(registry.CreateRule(name, config));
    }

    QStringList NewNames() const {
        QStringList names;
        for (const auto& file : files)
            names += file->GetNewName();
        return names;
    }

    // Renamed, failed, skipped.
    std::vector<int> Rename() {
        const RenameCounts counts = RenameFiles(files, settings, prompter);
        return {counts.renamed, counts.failed, counts.skipped};
    }

    test::OrdinaryUser user;
    test::TempFolder temp;
    test::ScriptedPrompter prompter;
    RuleRegistry registry{prompter};
    TRules rules;
    TRenFiles files;
    Settings settings;
};

TEST_F(Runs, APreviewTakesTheMarkedFilesThroughTheRulesInOrder) {
    Add("a.txt");
    Add("b.txt", "stale").Marked = false;
    Add("c.txt");
    AddRule("Serialize", "TYPE:1;WHERE:1;INDEX:1;STEP:1");
    AddRule("Replace", "TEXTWHAT:2;TEXTWITH:two;WHICH:3");

    for (int run = 0; run < 2; ++run) {
        QStringList shown;
        ApplyRules(files, rules, settings, [&](TRenFile& file) { shown += file.GetNewName(); });
        EXPECT_EQ(NewNames(), (QStringList{"1a.txt", "", "twoc.txt"}));
        EXPECT_EQ(shown, (QStringList{"1a.txt", "twoc.txt"}));
    }
}

// Names as the kernel has them, in the order in which a folder lists them.
QList<QByteArray> Entries(const QString& folder) {
    QList<QByteArray> names;
    for (FolderReader entry(folder); entry.Next();)
        names += EncodeFileName(entry.Name()).value_or("?");
    return names;
}

void Touch(const QString& folder, const QByteArray& name) {
    const int file = open((folder.toUtf8() + '/' + name).constData(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(file, 0);
    close(file);
}

TEST_F(Runs, SerializeNumbersTheFilesOfAFolderInNameOrder) {
    QList<QByteArray> ordered;
    for (int number = 1; number <= 30; ++number)
        ordered += "IMG_" + QByteArray::number(number).rightJustified(4, '0') + ".jpg";
    ordered.insert(10, "img_0010.JPG");
    ordered += {"img_0031.jpg",          "Zebra.jpg",    "\xC3\x89t\xC3\xA9.jpg",
                "\xC3\xA9t\xC3\xA9.jpg", "\x80\xFF.jpg", "\xFF.jpg"};
    for (const QByteArray& name : QList(ordered.rbegin(), ordered.rend()))
        Touch(temp.MakeFolder("photos"), name);

    files.AddFolder(temp.Path("photos"), settings);
    AddRule("Serialize", "TYPE:1;WHERE:1;INDEX:1;STEP:1");
    ApplyRules(files, rules, settings);
    QStringList expected;
    for (qsizetype i = 0; i < ordered.size(); ++i)
        expected += QString::number(i + 1) + DecodeFileName(ordered[i]);
    EXPECT_EQ(NewNames(), expected);
}

TEST_F(Runs, AnEscapedByteAndTheHalfOfACharacterAfterItAreNoName) {
    const QByteArray name = "\x80\xF0\x9F\x98\x80.txt";
    Touch(temp.Path(), name);
    files.AddFile(temp.Path(DecodeFileName(name)));
    AddRule("Delete", "FROM:1;UNTIL:1;FROMPOSITION:2;UNTILCOUNT:1");
    ApplyRules(files, rules, settings);
    EXPECT_EQ(NewNames(), QStringList{DecodeFileName("\x80") + QChar(0xDE00) + ".txt"});

    EXPECT_EQ(ValidateFiles(files).invalidNames, 1);
    EXPECT_EQ(files.GetFile(0).State, FileState::fsInvalidName);
    EXPECT_EQ(Rename(), (std::vector{0, 1, 0}));
    EXPECT_EQ(Entries(temp.Path()), QList<QByteArray>{name});
}

TEST_F(Runs, MetaTagsAreExpandedAfterEveryRule) {
    Add("album/a");
    AddRule("Insert", "TEXT:%3AFile_FolderName%3A;WHERE:1");
    AddRule("Remove", "TEXT:l;WHICH:1");
    ApplyRules(files, rules, settings);
    EXPECT_EQ(NewNames(), QStringList{"abuma"});

    settings.MetaTagSupport = false;
    ApplyRules(files, rules, settings);
    EXPECT_EQ(NewNames(), QStringList{":Fie_FolderName:a"});
}

TEST_F(Runs, DatesFollowTheUsersPatternWhichByDefaultPutsTheDayFirst) {
    const QString path = Add("a").GetFullPath();
    const std::timespec moment{QDateTime({2001, 2, 3}, {4, 5, 6}).toSecsSinceEpoch(), 0};
    ASSERT_EQ(utimensat(AT_FDCWD, qPrintable(path), std::array{moment, moment}.data(), 0), 0);
    AddRule("Insert", "TEXT:%3AFile_DateModified%3A_;WHERE:1");
    ApplyRules(files, rules, settings);
    EXPECT_EQ(NewNames(), QStringList{"03-02-2001 04.05.06_a"});

    settings.DateTimeFormat = "yy m d";
    ApplyRules(files, rules, settings);
    EXPECT_EQ(NewNames(), QStringList{"01 2 3_a"});
}

TEST_F(Runs, OnlyTheUsersOwnDelimitersMoveAFileThatIsNamedByItsContent) {
    files.AddFile(
        temp.Write("in/a", "From: ..\nSubject: ../../AC/DC\nDate: 10 Jan 2006 15:30:45\n"));
    settings.DateTimeFormat = "yyyy/mm";
    AddRule("Insert", "TEXT:%3AEmail_Sender%3A/%3AEmail_DateSent%3A %3AEmail_Subject%3A;WHERE:1");
    ApplyRules(files, rules, settings);
    Rename();
    EXPECT_EQ(temp.Entries().last(), "in/__/2006/01 .._.._AC_DCa");
}

TEST_F(Runs, AFileThatCannotBeReadEndsThePreviewAndIsNamed) {
    Add("a");
    const QString locked = Add("b", "earlier").GetFullPath();
    ASSERT_EQ(chmod(qPrintable(locked), 0), 0);
    AddRule("Insert", "TEXT:x%3AEmail_Subject%3A;WHERE:1");
    try {
        ApplyRules(files, rules, settings);
        FAIL();
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message().count(locked), 1) << error.what();
    }
    EXPECT_EQ(NewNames(), (QStringList{"xa", "earlier"}));
}

TEST_F(Runs, ValidationCountsEachKindOfFault) {
    Add("a", "x");
    for (const char* name : {"X", "x", "a", "a", "a", "?", "?", "?", "?"})
        Add("b", name);
    Add("c", "d/" + QString(255, 'n'));
    const ValidationCounts counts = ValidateFiles(files);
    EXPECT_EQ((std::vector{counts.longPaths, counts.duplicates, counts.existingTargets,
                           counts.invalidNames, counts.Total()}),
              (std::vector{1, 2, 3, 4, 10}));
}

TEST_F(Runs, OnlyMarkedFilesWithoutAnyNewNameAreRefused) {
    Add("a", "x").Marked = false;
    EXPECT_FALSE(AllNewNamesEmpty(files));
    Add("b");
    EXPECT_TRUE(AllNewNamesEmpty(files));
    Add("c", "y");
    EXPECT_FALSE(AllNewNamesEmpty(files));
    EXPECT_EQ(Rename(), (std::vector{1, 1, 1}));
}

TEST_F(Runs, ChainsGoInListOrderAndUnwindBackwards) {
    Add("1", "2");
    Add("3", "4");
    Add("2", "3");
    EXPECT_EQ(Rename(), (std::vector{2, 1, 0}));
    EXPECT_EQ(prompter.questions, QStringList{});
    EXPECT_EQ(temp.Entries(), (QStringList{"1", "3", "4"}));

    EXPECT_EQ(CountUndoable(files), 2);
    EXPECT_EQ(UndoFiles(files), 2);
    for (const char* name : {"1", "2", "3"})
        EXPECT_EQ(temp.Read(name), name);
    EXPECT_EQ(files.GetFile(0).State, FileState::fsFailed);
}

TEST_F(Runs, AnAnswerForAllEndsTheQuestions) {
    settings.OverwriteWithNewName = true;
    for (const OverwriteAnswer last : {YesToAll, NoToAll}) {
        files.Clear();
        for (const QString name : {"a", "b", "c", "d"}) {
            temp.Write("to/" + name + "2", "old");
            Add(name, "to/" + name + "2");
        }
        prompter.questions.clear();
        prompter.answers = {Yes, No, last};
        EXPECT_EQ(Rename(), last == YesToAll ? (std::vector{3, 1, 0}) : (std::vector{1, 3, 0}));
        EXPECT_EQ(prompter.questions, (QStringList{"a>a2", "b>b2", "c>c2"}));
        EXPECT_EQ(temp.Read("to/a2"), "a");
        EXPECT_EQ(temp.Read("to/b2"), "old");
        EXPECT_EQ(temp.Read("to/d2"), last == YesToAll ? "d" : "old");
    }
}

TEST_F(Runs, AFileThatWasOverwrittenBeforeItsTurnFails) {
    settings.OverwriteWithNewName = true;
    prompter.answers = {YesToAll};
    Add("1", "./2");
    Add("2", "3");
    Add("3", "4");
    EXPECT_EQ(Rename(), (std::vector{2, 1, 0}));
    EXPECT_EQ(files.GetFile(1).State, FileState::fsFailed);
    EXPECT_EQ(temp.Read("2"), "1");
    EXPECT_EQ(temp.Read("4"), "3");
}

TEST_F(Runs, OverwritingSparesTheFileItselfAFolderAndTheTargetOfAFailedMove) {
    settings.OverwriteWithNewName = true;
    prompter.answers = {YesToAll};
    temp.MakeFolder("empty");
    temp.Write("target", "old");
    Add("self", "empty/../self");
    Add("a", "empty");
    Add("locked/b", "../target");
    ASSERT_EQ(chmod(qPrintable(temp.Path("locked")), 0500), 0);

    EXPECT_EQ(Rename(), (std::vector{1, 2, 0}));
    EXPECT_EQ(prompter.questions, QStringList{"b>target"});
    EXPECT_EQ(temp.Entries(),
              (QStringList{"a", "empty/", "locked/", "locked/b", "self", "target"}));
    EXPECT_EQ(temp.Read("target"), "old");
}

}  // namespace
}  // namespace quillix
