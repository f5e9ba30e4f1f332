#include <QTimer>

#include "e2e/WindowFixture.h"

namespace quillix {
namespace {

using namespace test;
using Renaming = WindowFixture;

TEST_F(Renaming, FromAFolderToUndo) {
    files.Write("IMG_1.jpg", "one");
    files.Write("sub/IMG_2.jpg", QByteArray(1533, 'x'));
    files.Write(".hidden");
    const QStringList before = files.Entries();
    Restart({files.Path() + '/'});
    EXPECT_EQ(Status(), "2 files (1.5 Kb)");

    user.Answers("All New Names are empty!");
    Press(Qt::Key_F6);
    user.Then(Enters("RegEx", {{"Edit_Expression", R"(IMG_(\d))"}, {"Edit_Replace", "new/é $1"}}));
    Choose("AddRule");
    user.Answers("Successfuly Validated!");
    Choose("Validate");
    EXPECT_EQ(files.Entries(), before);

    user.Answers("2 file(s) successfuly renamed.");
    Press(Qt::Key_F6);
    EXPECT_EQ(files.Read("new/é 1.jpg"), "one");
    EXPECT_EQ(files.Read("sub/new/é 2.jpg").size(), 1533);

    user.Answers("Are you sure you want to undo renaming operation for 2 file(s)?", "Yes");
    user.Answers("Undo operation results:\r\r2 out of 2 file(s) restored successfully!");
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(files.Read("IMG_1.jpg"), "one");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Renaming, AnEmptyTableHasNothingToDo) {
    user.Answers("Nothing to Rename!").Answers("Nothing to Undo!");
    for (const char* command : {"Preview", "Rename", "Undo"})
        Choose(command);
    EXPECT_EQ(Status(), "0 files");
}

TEST_F(Renaming, FailuresAreCountedAndStayInTheTable) {
    Options().ClearFilesTableOnRename = true;
    Options().ClearRulesListOnRename = true;
    Options().CloseProgramAfterSuccessfulRename = true;
    AddFiles({"a", "b", "c", "d", "e"});
    AddPrefix("x");
    files.Write("taken", "mine");
    SetNewNames({"ok", "taken", "OK", "d?", "ok2"});
    ClickRow(4);
    Choose("UnMark");

    user.Answers(
        "Warning, found 3 invalid Filename(s)!\r1 of which have a duplicate in the list.\r"
        "1 of which has already existing new filepath.");
    Choose("Validate");
    user.Answers("3 file(s) successfuly renamed.\r1 file(s) failed to rename!\r1 file(s) skipped.");
    Click(*Window().centralWidget(), "SpeedButton_Rename");
    QCoreApplication::processEvents();

    EXPECT_EQ(Column(kNameColumn), QStringList{"b"});
    EXPECT_EQ(Table().FileOf(Row(0))->State, FileState::fsFailed);
    EXPECT_EQ(files.Read("taken"), "mine");
    EXPECT_EQ(Rules().Items().Count(), 0);
    EXPECT_TRUE(Window().isVisible());
}

TEST_F(Renaming, EachOverwriteAnswerHolds) {
    const std::pair<QStringList, QByteArray> cases[] = {
        {{"Yes", "No", "Yes"}, "a2c"}, {{"No", "YesToAll"}, "1bc"}, {{"Yes", "NoToAll"}, "a23"}};
    Options().OverwriteWithNewName = true;
    for (const auto& [answers, contents] : cases) {
        Choose("ClearAll");
        AddFiles({"a", "b", "c"});
        for (const char* name : {"1", "2", "3"})
            files.Write(name, name);
        SetNewNames({"1", "2", "3"});

        for (qsizetype i = 0; i < answers.size(); ++i)
            user.Answers(QString("Original Name: %1\rNew Name: %2\r").arg("abc"[i]).arg(i + 1),
                         answers[i]);
        user.Answers("");
        Choose("Rename");
        EXPECT_EQ(files.Read("1") + files.Read("2") + files.Read("3"), contents);
    }
}

TEST_F(Renaming, EnterOnTheOverwriteQuestionKeepsTheFile) {
    Options().OverwriteWithNewName = true;
    AddFiles({"a"});
    files.Write("taken", "mine");
    SetNewNames({"taken"});
    user.Then([](QDialog& question) {
        EXPECT_EQ(question.focusWidget()->objectName(), "No");
        QTest::keyClick(question.focusWidget(), Qt::Key_Return);
    });
    user.Answers("0 file(s) successfuly renamed.\r1 file(s) failed to rename!");
    Choose("Rename");
    EXPECT_EQ(files.Read("taken"), "mine");
    EXPECT_EQ(files.Read("a"), "a");
}

TEST_F(Renaming, NothingChangesTheListWhileAQuestionIsOpen) {
    Options().OverwriteWithNewName = true;
    AddFiles({"a", "b"});
    files.Write("taken");
    SetNewNames({"taken", "c"});
    user.Then([&](QDialog& question) {
        Choose("ClearAll");
        Window().ReceivePaths({files.Write("late")});
        EXPECT_FALSE(Window().close());
        QCoreApplication::processEvents();
        EXPECT_EQ(Column(kNameColumn), (QStringList{"a", "b"}));
        Click(question, "Yes");
    });
    user.Answers("2 file(s) successfuly renamed.");
    Choose("Rename");
    EXPECT_EQ(Column(kNameColumn), (QStringList{"taken", "c", "late"}));
}

TEST_F(Renaming, ARealTimePreviewLetsEventsRunButNoCommand) {
    AddPrefix("x");
    AddFiles({"a", "b"});
    Options().PreviewRealTimeUpdate = true;
    QStringList seen;
    QTimer::singleShot(0, &Window(), [&] {
        seen = Column(kNewNameColumn);
        Choose("ClearAll");
        Choose("RemoveAllRules");
    });
    Choose("Preview");
    EXPECT_EQ(seen, (QStringList{"xa", ""}));
    EXPECT_EQ(Column(kNewNameColumn), (QStringList{"xa", "xb"}));
    EXPECT_EQ(Table().Selection().SelectionCount(), 0);
}

TEST_F(Renaming, AFileThatCannotBeReadEndsThePreviewAndIsNamed) {
    AddPrefix(":Email_DateSent:");
    Window().AddPaths({files.Write("bad.eml", "Date: Tue, 10 Foo 2006 15:30:45\r\n\r\n")});
    user.Then([&](QDialog& box) {
        const QString text = Child<QLabel>(box, "Message").text();
        EXPECT_TRUE(text.startsWith("Preview process has been terminated"));
        EXPECT_TRUE(text.contains(files.Path("bad.eml")));
        Click(box, "OK");
    });
    Press(Qt::Key_F5);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Renaming, TheStatusBarTellsWhereAScriptStopped) {
    AddFiles({"1", "a", "b"});
    const QString preset =
        home.Write("script.qlp",
                   "[Rule0]\nName=Script\nConfig=SOURCE:begin FileName := IntToStr(10 div "
                   "StrToIntDef(FileName, 0)) end.");
    Window().LoadPresetFile(preset);
    EXPECT_EQ(Column(kNewNameColumn), (QStringList{"10", "a", "b"}));
    const QLabel& note = Child<QLabel>(Window(), "Label_PreviewNote");
    EXPECT_TRUE(note.text().startsWith("Script stopped on 2 file(s): "));
    app->hints.SetHint("The hint of the button under the mouse");
    EXPECT_TRUE(note.isVisible());
    Choose("RemoveAllRules");
    EXPECT_EQ(note.text(), "");
}

TEST_F(Renaming, AsksBeforeValidatingMoreThanFiveThousand) {
    QStringList paths;
    for (int number = 0; number < 5000; ++number)
        paths += files.Path(QString::number(number));
    Window().AddPaths(paths);
    Choose("Preview");
    EXPECT_EQ(Table().FileOf(Row(0))->State, FileState::fsValid);

    AddFiles({"more"});
    user.Answers("There are 5001 file(s) in the table,", "No");
    Choose("Preview");
    EXPECT_EQ(Table().FileOf(Row(0))->State, FileState::fsNone);
}

}  // namespace
}  // namespace quillix
