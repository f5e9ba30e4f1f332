#include <gtest/gtest.h>

#include <random>

#include "engine/RenFiles.h"
#include "engine/Settings.h"
#include "platform/Exception.h"
#include "platform/FileName.h"
#include "support/Sandbox.h"
#include "support/ScriptedPrompter.h"

namespace quillix {
namespace {

class RenFiles : public testing::Test {
protected:
    // Each record as "path>new name", without the temporary folder.
    QStringList Listed() const {
        QStringList lines;
        for (const auto& file : files) {
            lines += file->GetFullPath().remove(temp.Path() + '/');
            if (!file->GetNewName().isEmpty())
                lines.back() += '>' + file->GetNewName();
        }
        return lines;
    }

    QStringList Import(const QByteArray& text) {
        prompter.choice = {temp.Write("list.csv", text), 1};
        EXPECT_TRUE(files.ImportFromFile(prompter));
        return Listed();
    }

    test::TempFolder temp;
    TRenFiles files;
    test::ScriptedPrompter prompter;
};

TEST_F(RenFiles, TheTotalSizeFollowsEveryChange) {
    for (const int size : {1, 20, 300, 4000})
        files.AddFile(temp.Write(QString::number(size), QByteArray(size, 'x')));
    files.AddFile(temp.Path("missing"));
    EXPECT_EQ(files.AddItem(nullptr), -1);
    EXPECT_EQ(files.TotalSize(), 4321);
    files.Delete(4);
    EXPECT_EQ(files.TotalSize(), 4321);

    temp.Write("1", "has grown since");
    files.Delete(0);
    EXPECT_EQ(files.Extract(files.GetFile(1))->GetName(), "300");
    EXPECT_EQ(files.TotalSize(), 4020);
    files.RemoveIf([](const TRenFile& file) { return file.GetName() == "20"; });
    EXPECT_EQ(Listed(), QStringList{"4000"});
    EXPECT_EQ(files.TotalSize(), 4000);
    EXPECT_THROW(files.Delete(1), EListError);
    EXPECT_THROW(files.GetFile(-1), EListError);
    files.Clear();
    EXPECT_EQ(files.TotalSize(), 0);
}

TEST_F(RenFiles, ARecordStaysWhereItIsWhileOthersComeAndGo) {
    const TRenFile& kept = files.AddFile("kept");
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 3000; ++i) {
            TRenFile& file = files.AddFile("other");
            ASSERT_TRUE(file.Marked && file.GetNewName().isEmpty());
            file.Marked = false;
            file.SetNewName("x");
        }
        files.RemoveIf([](const TRenFile& file) { return !file.Marked; });
    }
    EXPECT_EQ(&files.GetFile(0), &kept);
    EXPECT_EQ(Listed(), QStringList{"kept"});
}

TEST_F(RenFiles, SortsByTheOrderOfTheTable) {
    // The rows of a table in a new order, then keys that no table gives: equal ones keep theirs.
    const std::pair<std::vector<int>, QStringList> cases[] = {
        {{2, 0, 3, 1}, {"b", "d", "a", "c"}},
        {{INT_MAX, INT_MIN, 0, 0}, {"b", "c", "d", "a"}},
        {{1, 0, 0, 2}, {"b", "c", "a", "d"}},
        {{1, 4, 0, 2}, {"c", "a", "d", "b"}},
    };
    for (const auto& [orders, sorted] : cases) {
        files.Clear();
        for (int i = 0; i < 4; ++i)
            files.AddFile(QString(QChar(u'a' + i))).OrderIndex = orders[i];
        files.SortByIndex();
        EXPECT_EQ(Listed(), sorted);
    }
}

TEST_F(RenFiles, AddsAFolderAsTheSettingsSay) {
    temp.Write("top/sub/a", "123");
    temp.Write("top/sub/.hidden/.b", "4");
    const auto added = [&](const Settings& settings, const char* folder = "top/") {
        files.Clear();
        files.AddFolder(temp.Path(folder), settings);
        return Listed();
    };
    EXPECT_EQ(added({.AddFoldersAsFiles = true}), (QStringList{"top", "top/sub", "top/sub/a"}));
    EXPECT_TRUE(files.GetFile(1).IsFolder());
    EXPECT_EQ(files.TotalSize(), 3);
    EXPECT_EQ(added({}), QStringList{"top/sub/a"});
    EXPECT_EQ(added({.AddFoldersAsFiles = true, .IncludeSubfolders = false}), QStringList{"top"});
    EXPECT_EQ(added({.AddFilesFromFolders = false,
                     .AddFoldersAsFiles = true,
                     .IncludeHiddenFiles = true,
                     .SkipRootFoldersAsFiles = true}),
              (QStringList{"top/sub", "top/sub/.hidden"}));
    EXPECT_EQ(added({}, "top/sub/.hidden"), QStringList{});
}

// The plain way: every valid file against every later one.
std::vector<FileState> PairwiseStates(const TRenFiles& files) {
    std::vector<FileState> states;
    QStringList targets;
    for (const auto& listed : files) {
        TRenFile file = *listed;
        file.Validate(file.GetNewName());
        states.push_back(file.Marked ? file.State : FileState::fsNone);
        targets += file.GetNewName();
        file.MakeAbsolute(targets.back());
    }
    for (int i = 0; i < files.Count(); ++i) {
        for (int j = i + 1; j < files.Count() && states[i] == FileState::fsValid; ++j) {
            if (targets[i].toUpper() == targets[j].toUpper())
                states[j] = FileState::fsDuplicateName;
        }
    }
    return states;
}

TEST_F(RenFiles, ValidationAgreesWithThePairwiseSearch) {
    const QStringList paths{temp.Write("a"), temp.Write("b"), temp.Write("d/a"), temp.Write("D/c")};
    const QStringList names{"a", "A", "é", "É", "d/é", "?", "", "c", temp.Path("D/É")};
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        files.Clear();
        for (unsigned count = random() % 7; count > 0; --count) {
            TRenFile& file = files.AddFile(paths[random() % paths.size()]);
            file.SetNewName(names[random() % names.size()]);
            file.Marked = random() % 5 != 0;
            file.State = FileState::fsTargetExists;
        }
        const std::vector<FileState> expected = PairwiseStates(files);
        const auto isFine = [](FileState state) { return state <= FileState::fsValid; };
        ASSERT_EQ(files.ValidateAll(), std::all_of(expected.begin(), expected.end(), isFine));
        for (int i = 0; i < files.Count(); ++i)
            ASSERT_EQ(files.GetFile(i).State, expected[i]) << "round " << round;
    }
}

TEST_F(RenFiles, ExportQuotesOnlyWhatWouldBeMisread) {
    files.AddFile("/a,b").SetNewName("say \"hi\"");
    files.AddFile("/é\tf").SetNewName("\"x\ny");
    prompter.choice = {temp.Path("list.txt"), 1};
    ASSERT_TRUE(files.ExportToFile(ExportMode::NewNames, prompter));
    EXPECT_EQ(temp.Read("list.txt.csv"), "\"/a,b\",say \"hi\"\r\n/é\tf,\"\"\"x\ny\"\r\n");

    prompter.choice = {temp.Path("list.TXT"), 2};
    ASSERT_TRUE(files.ExportToFile(ExportMode::OldPaths, prompter));
    EXPECT_EQ(temp.Read("list.TXT"), "/a,b\t\r\n\"/é\tf\"\t\r\n");
}

TEST_F(RenFiles, EveryNameComesBackFromAnExport) {
    const QStringList pieces{"a", ",", "\t", "\"", "\r", "\n", " ", DecodeFileName("\xE9")};
    for (const QString& first : pieces) {
        for (const QString& second : pieces) {
            for (const QString& third : pieces)
                files.AddFile(first + second + third).SetNewName(third + first + second);
        }
    }
    const QStringList before = Listed();
    for (const int filter : {1, 2}) {
        prompter.choice = {temp.Path("list"), filter};
        ASSERT_TRUE(files.ExportToFile(ExportMode::NewNames, prompter));
        ASSERT_TRUE(files.ImportFromFile(prompter));
        EXPECT_EQ(Listed(), before);
    }
}

TEST_F(RenFiles, ImportReadsThePlainFormToo) {
    EXPECT_EQ(Import("\xEF\xBB\xBF/a,b,c\r\n/alone\n\n /d, e\n/f,\"g\" h\n/i,\"j"),
              (QStringList{"/a>b", " /d> e", "/f>\"g\" h", "/i>\"j"}));
}

TEST_F(RenFiles, AFailedOrDeclinedExchangeChangesNothing) {
    files.AddFile("/kept");
    EXPECT_FALSE(files.ImportFromFile(prompter));
    prompter.choice = {temp.Write("list.dat", "/a,b"), 3};
    EXPECT_FALSE(files.ImportFromFile(prompter));
    prompter.choice = {temp.Path("missing"), 1};
    EXPECT_THROW(files.ImportFromFile(prompter), Exception);
    EXPECT_EQ(Listed(), QStringList{"/kept"});

    // The dialog has not seen the name that the extension completes.
    temp.Write("old.csv", "old");
    prompter.choice = {temp.Path("old"), 1};
    EXPECT_FALSE(files.ExportToFile(ExportMode::NewNames, prompter));
    prompter.confirms = true;
    {
        const test::FileSizeLimit fullDisk(2);
        EXPECT_THROW(files.ExportToFile(ExportMode::NewNames, prompter), Exception);
    }
    EXPECT_EQ(temp.Read("old.csv"), "old");
}

}  // namespace
}  // namespace quillix
