#include <QMenuBar>

#include "e2e/WindowFixture.h"
#include "unicode/controls/UniMemo.h"

namespace quillix {
namespace {

using namespace test;

struct MainWindow : WindowFixture {
    QString NewName() { return Column(kNewNameColumn).value(0); }
};

TEST_F(MainWindow, EveryChangeOfTheRulesIsPreviewed) {
    AddFiles({"_"});
    user.Then(Enters("Insert", {{"Edit_Insert", "a"}}));
    QTest::mouseClick(&Child(Window(), "StaticText_AddRules"), Qt::LeftButton);
    AddPrefix("b");
    EXPECT_EQ(NewName(), "ba_");

    Rules().setFocus();
    Press(Qt::Key_Up, Qt::ControlModifier);
    Press(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(NewName(), "ab_");
    Choose("DuplicateRule");
    user.Then(Enters("Insert", {{"Edit_Insert", "c"}}));
    Press(Qt::Key_Return);
    EXPECT_EQ(NewName(), "acb_");
    EXPECT_EQ(Rules().Items()[2].Caption(), "3");

    Press(Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_EQ(NewName(), "ab_");
    EXPECT_EQ(Rules().GetRules(false).size(), 3U);
    Press(Qt::Key_Delete);
    EXPECT_EQ(Rules().Items().Count(), 2);
    EXPECT_EQ(Column(kNameColumn), QStringList{"_"});
}

TEST_F(MainWindow, EditingShowsTheRuleAndCloseKeepsIt) {
    AddFiles({"_"});
    AddPrefix("a");
    AddPrefix("b");
    Rules().SetItemIndex(0);
    const auto editor = [](QDialog& form) -> QLineEdit& {
        EXPECT_EQ(form.windowTitle(), "Edit Rule");
        return Child<QLineEdit>(Child(form, "Frame_RuleInsert"), "Edit_Insert");
    };
    user.Then([&](QDialog& form) {
        QLineEdit& edit = editor(form);
        EXPECT_EQ(edit.text(), "a");
        edit.setText("z");
        Click(form, "BitBtn_Close");
    });
    Choose("EditRule");
    EXPECT_EQ(NewName(), "ba_");

    user.Then([&](QDialog& form) {
        QLineEdit& edit = editor(form);
        EXPECT_EQ(edit.text(), "a");
        edit.setText("c");
        Click(form, "BitBtn_Add");
    });
    Choose("EditRule");
    EXPECT_EQ(NewName(), "bc_");
    EXPECT_EQ(Rules().Items().Count(), 2);
}

TEST_F(MainWindow, AnalyzesTheFocusedNameWithEveryRuleCheckedOrNot) {
    Options().MetaTagSupport = true;
    AddFiles({"a.txt", "b.txt"});
    AddPrefix(":File_SizeBytes:");
    AddPrefix("x");
    EXPECT_EQ(Column(kNewNameColumn), QStringList({"x5a.txt", "x5b.txt"}));
    Rules().Items()[0].SetChecked(false);
    ASSERT_EQ(Rules().GetRules(true).size(), 1U);
    ClickRow(1);
    user.Then([](QDialog& form) {
        EXPECT_EQ(Child<TUniMemo>(form, "Memo_TextIn").Text(), "b.txt");
        Click(form, "BitBtn_Test");
        EXPECT_EQ(Child<TUniMemo>(form, "Memo_TextOut").Text(), "x:File_SizeBytes:b.txt");
        Click(form, "BitBtn_Cancel");
    });
    Choose("AnalyzeName");
}

TEST_F(MainWindow, StartsMaximizedWhenItsSizeDoesNotFitTheScreen) {
    const QFont usual = QApplication::font();
    QFont large = usual;
    large.setPixelSize(Window().screen()->availableSize().height() / 30);
    QApplication::setFont(large);
    Restart();
    EXPECT_TRUE(Window().isMaximized());
    QApplication::setFont(usual);
}

// The README's first rename, key by key: the type list has the focus, and Tab leads to the field.
TEST_F(MainWindow, TheFirstRuleIsMadeWithTheKeysThatTheReadmeNames) {
    AddFiles({"a.jpg"});
    user.Then([](QDialog& form) {
        ASSERT_EQ(form.focusWidget(), &Child(form, "ListBox_Rules"));
        QTest::keyClick(form.focusWidget(), Qt::Key_I);
        QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(form.focusWidget(), &Child(Child(form, "Frame_RuleInsert"), "Edit_Insert"));
        QTest::keyClicks(form.focusWidget(), "day ");
        QTest::keyClick(form.focusWidget(), Qt::Key_Return);
    });
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Rules().Items().Count(), 1);
    EXPECT_EQ(NewName(), "day a.jpg");
}

TEST_F(MainWindow, TabIntoTheRulesSelectsOneForTheKeysThatActOnIt) {
    Window().LoadPresetFile(files.Write("one.qlp", "[Rule0]\nName=Insert\nConfig=TEXT:a;WHERE:1"));
    ASSERT_EQ(Rules().Items().Count(), 1);
    ASSERT_EQ(Rules().Selected(), nullptr);

    Table().setFocus();
    Press(Qt::Key_Tab);
    ASSERT_EQ(Window().focusWidget(), &Rules());
    EXPECT_TRUE(Item("RemoveRule").isEnabled());
    Press(Qt::Key_Delete);
    EXPECT_EQ(Rules().Items().Count(), 0);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    EXPECT_EQ(Window().focusWidget(), &Rules());
}

TEST_F(MainWindow, APresetIsSavedAndLoadedFromTheMenuAndTheCommandLine) {
    EXPECT_FALSE(Item("LoadPreset").isEnabled());
    AddPrefix("saved ");
    user.Then([](QDialog& form) {
        Child<QLineEdit>(form, "LabeledEdit_Name").setText("mine");
        Click(form, "BitBtn_Save");
    });
    Choose("SavePreset");
    user.Then(Picks(files.Write("R&B.qlp", "[Rule0]\nName=Insert\nConfig=TEXT:added+;WHERE:1")));
    Choose("AddPresets");
    user.Then(Picks(files.Path("R&B.qlp"))).Answers("Could not copy the \"R&B\" preset!");
    Choose("AddPresets");

    AddFiles({"a"});
    Press(Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(NewName(), "added a");
    Restart({"/load", home.Path("Presets/mine.qlp"), "ignored"});
    AddFiles({"a"});
    Choose("Preview");
    EXPECT_EQ(Column(kNewNameColumn), QStringList{"saved a"});
}

TEST_F(MainWindow, TheFirstNinePresetsHaveShortcuts) {
    EXPECT_FALSE(Item("ManagePresets").isEnabled() || Item("BrowsePresets").isEnabled());
    for (int number = 1; number <= 10; ++number)
        home.Write(QString("Presets/%1.qlp").arg(number, 2, 10, QChar(u'0')),
                   "[Rule0]\nName=Case\n");
    Choose("ReScanPresets");
    EXPECT_TRUE(Item("ManagePresets").isEnabled() && Item("BrowsePresets").isEnabled());

    QStringList shortcuts;
    for (const QAction* item : Window().findChildren<QAction*>("MenuItem_Preset"))
        shortcuts += item->text() + ' ' + item->shortcut().toString();
    EXPECT_EQ(shortcuts,
              (QStringList{"01 Ctrl+1", "02 Ctrl+2", "03 Ctrl+3", "04 Ctrl+4", "05 Ctrl+5",
                           "06 Ctrl+6", "07 Ctrl+7", "08 Ctrl+8", "09 Ctrl+9", "10 "}));
}

TEST_F(MainWindow, SettingsRulesColumnsAndBoundsSurviveARestart) {
    user.Then([](QDialog& form) {
        Click(form, "CheckBox_RememberLocation");
        Click(form, "CheckBox_SaveAndLoadDefaultPreset");
        Child<QLineEdit>(form, "Edit_DragFilesText").setText(" Drop them ");
        Click(form, "BitBtn_Save");
    });
    Choose("SettingsGeneral");
    AddPrefix("kept ");
    Table().Columns().RestoreLayout("5|x|99|0|5|4");
    Choose("Highlight");
    Window().resize(620, 480);

    Restart();
    EXPECT_TRUE(home.Read("quillix.ini").contains("\r\nFilesTableColumns=5|0|4|\r\n"));
    EXPECT_EQ(Table().Columns().Layout(), "5|0|4|");
    EXPECT_EQ(Window().size(), QSize(620, 480));
    EXPECT_EQ(Child<QLabel>(Window(), "StaticText_DragFiles").text(), "Drop them");
    EXPECT_TRUE(Item("Highlight").isChecked());
    EXPECT_EQ(Rules().GetRuleAt(0)->GetStatement(), "Insert \"kept \" as Prefix");
}

// A key that two commands share where both apply would start neither. A command of a view has its
// keys in that view only; every other, in the whole window.
TEST_F(MainWindow, NoKeyStartsTwoCommands) {
    QMap<std::pair<QKeySequence, const QObject*>, QString> taken;
    for (const QAction* item : Window().findChildren<QAction*>()) {
        QObjectList places{nullptr};
        if (item->shortcutContext() == Qt::WidgetShortcut) {
            places = item->associatedObjects();
            places.removeIf([](const QObject* place) { return !place->isWidgetType(); });
        }
        for (const QKeySequence& key : item->shortcuts()) {
            for (const QObject* place : places) {
                const QString other = taken.value({key, place}, taken.value({key, nullptr}));
                EXPECT_EQ(other, QString())
                    << key.toString().toStdString() << " of " << item->objectName().toStdString();
                taken[{key, place}] = item->objectName();
            }
        }
    }
    for (const auto& [key, place] : taken.keys())
        EXPECT_FALSE(place && taken.contains({key, nullptr})) << key.toString().toStdString();
    EXPECT_GT(taken.size(), 20);
}

TEST_F(MainWindow, NoMenuUsesAHotKeyTwice) {
    for (const QMenu* menu : Window().menuBar()->findChildren<QMenu*>()) {
        QSet<QKeySequence> taken;
        for (const QAction* item : menu->actions()) {
            const QKeySequence key = QKeySequence::mnemonic(item->text());
            EXPECT_TRUE(key.isEmpty() || !taken.contains(key)) << item->text().toStdString();
            taken += key;
        }
    }
}

}  // namespace
}  // namespace quillix
