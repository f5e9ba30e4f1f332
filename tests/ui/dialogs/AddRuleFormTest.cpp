#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>

#include "engine/Prompter.h"
#include "engine/SavedTexts.h"
#include "engine/Settings.h"
#include "engine/rules/RuleRegistry.h"
#include "support/Sandbox.h"
#include "support/Widgets.h"
#include "ui/dialogs/AddRuleForm.h"
#include "ui/dialogs/MetaTagsForm.h"
#include "unicode/controls/UniClipboard.h"
#include "unicode/controls/UniEdit.h"
#include "unicode/controls/UniForm.h"
#include "unicode/controls/UniMemo.h"

namespace quillix {
namespace {

using namespace test;

// Each step is "Name" to click a button, or "Name=text" to fill in a control.
void Fill(QWidget& frame, const QStringList& steps) {
    for (const QString& step : steps) {
        QWidget& control = Child(frame, step.section(u'=', 0, 0));
        const QString text = step.section(u'=', 1);
        EXPECT_TRUE(control.isEnabled() && control.isVisible()) << step.toStdString();
        if (auto* button = qobject_cast<QAbstractButton*>(&control))
            button->click();
        else if (auto* spin = qobject_cast<QSpinBox*>(&control))
            spin->setValue(text.toInt());
        else if (auto* memo = qobject_cast<TUniMemo*>(&control))
            memo->SetText(text);
        else
            dynamic_cast<TUniEdit&>(control).SetText(text);
    }
}

// Opens the menu as the user would, and returns its captions.
QStringList OpenMenu(QWidget& frame, const QString& subject) {
    Click(frame, "SpeedButton_" + subject);
    auto& menu = Child<QMenu>(frame, "PopupMenu_" + subject);
    EXPECT_TRUE(menu.isVisible());
    menu.hide();
    QStringList captions;
    for (const QAction* item : menu.actions())
        captions << item->text();
    return captions;
}

void Choose(QWidget& frame, const QString& subject, const QString& item) {
    OpenMenu(frame, subject);
    Child<QAction>(frame, item).trigger();
}

struct Program {
    QWidget& SelectType(const QString& type) {
        auto& types = Child<QListWidget>(form, "ListBox_Rules");
        types.setCurrentItem(types.findItems(type, Qt::MatchExactly).at(0));
        return Child(form, "Frame_Rule" + type);
    }

    QWidget& Open(const QString& type) {
        form.show();
        return SelectType(type);
    }

    TempFolder folder;
    SilentPrompter prompter;
    RuleRegistry registry{prompter};
    Settings settings;
    Translits translits{folder.Path(), prompter};
    Scripts scripts{folder.Path(), prompter};
    QString opened;
    TForm_AddRule form{registry, settings,      translits,
                       scripts,  folder.Path(), [this](const QString& path) { opened = path; },
                       nullptr};
};

struct AddRuleForm : testing::Test, Program {
    ModalUser user;
};

TEST_F(AddRuleForm, UntouchedEditorsGiveTheDefaultsAndHaveDistinctHotKeys) {
    for (const auto& prototype : registry.RulePrototypes()) {
        user.Then([&](QDialog&) {
            SelectType(prototype->Name());
            EXPECT_EQ(SharedHotKeys(form), QStringList());
            Click(form, "BitBtn_Add");
        });
        ASSERT_EQ(form.AskForNewRule(), prototype.get());
        EXPECT_EQ(prototype->GetConfig(), prototype->Create()->GetConfig());
    }
}

TEST_F(AddRuleForm, GrowsButNeverShrinksBelowTheSizeItIsMadeWith) {
    const QSize made = form.size();
    Open("Script");
    form.resize(made / 2);
    EXPECT_EQ(form.size(), made);
    form.resize(made * 2);
    EXPECT_EQ(form.size(), made * 2);
}

TEST(RuleFrames, EachControlSetsItsParameterAndShowsItAgain) {
    const struct {
        QString type;
        QStringList steps;
        QStringList parameters;
    } cases[] = {
        {"Insert", {"Edit_Insert=a", "RadioButton_InsertSuffix"}, {"TEXT:a", "WHERE:3"}},
        {"Insert", {"RadioButton_InsertSuffix", "CheckBox_InsertSkipExtension"}, {"WHERE:2"}},
        {"Insert",
         {"RadioButton_InsertPosition", "SpinEdit_InsertPosition=999"},
         {"WHERE:4", "POSITION:260"}},
        {"Insert",
         {"RadioButton_InsertAfterText", "Edit_InsertAfterText=a"},
         {"WHERE:5", "INSERTAFTERTEXT:a"}},
        {"Insert",
         {"RadioButton_InsertBeforeText", "Edit_InsertBeforeText=b"},
         {"WHERE:6", "INSERTBEFORETEXT:b"}},
        {"Delete",
         {"SpinEdit_DeleteFromPosition=2", "SpinEdit_DeleteUntilCount=3",
          "RadioButton_DeleteUntilEnd", "CheckBox_DeleteRightToLeft"},
         {"FROM:1", "UNTIL:2", "FROMPOSITION:2", "UNTILCOUNT:3", "RIGHTTOLEFT:1"}},
        {"Delete",
         {"RadioButton_DeleteFromDelimiter", "Edit_DeleteFromDelimiter=a",
          "RadioButton_DeleteUntilDelimiter", "Edit_DeleteUntilDelimiter=b",
          "CheckBox_DeleteSkipExtension"},
         {"FROM:2", "UNTIL:3", "FROMDELIMITER:a", "UNTILDELIMITER:b", "SKIPEXTENSION:0"}},
        {"Remove",
         {"Edit_Remove=a", "RadioButton_RemoveFirst", "CheckBox_CaseSensitive"},
         {"TEXT:a", "WHICH:1", "CASESENSITIVE:1", "SKIPEXTENSION:1"}},
        {"Replace",
         {"Edit_ReplaceWhat=a", "Edit_ReplaceWith=b", "RadioButton_ReplaceLast",
          "CheckBox_SkipExtension"},
         {"TEXTWHAT:a", "TEXTWITH:b", "WHICH:2", "SKIPEXTENSION:0"}},
        {"Extension",
         {"Edit_Extension=a", "CheckBox_ExtensionAppend"},
         {"EXTENSION:a", "APPEND:1"}},
        {"Strip",
         {"CheckBox_StripDigits", "CheckBox_StripBrackets", "CheckBox_StripSkipExtension"},
         {"CHECKDIGITS:1", "CHECKBRACKETS:1", "SKIPEXTENSION:0"}},
        {"Strip",
         {"CheckBox_StripSymbols", "CheckBox_StripUserDefined", "Edit_StripUserDefined=a"},
         {"CHECKSYMBOLS:1", "CHECKUSERDEFINED:1", "TEXTUSERDEFINED:a"}},
        {"Case",
         {"RadioButton_CaseAllLower", "CheckBox_CaseSkipExtension"},
         {"WHAT:1", "SKIPEXTENSION:0"}},
        {"Case",
         {"RadioButton_CaseAllUpper", "CheckBox_CaseExtensionAlwaysLowerCase"},
         {"WHAT:2", "EXTENSIONALWAYSLOWERCASE:1"}},
        {"Case",
         {"RadioButton_CaseInvert", "CheckBox_CaseForce", "Edit_CaseForce=a"},
         {"WHAT:4", "FORCECASE:1", "FRAGMENTSTEXT:a"}},
        {"Case", {"RadioButton_CaseFirstLetterCapital"}, {"WHAT:5"}},
        {"Serialize",
         {"SpinEdit_SerializeIndex=0", "SpinEdit_SerializeStep=-2", "CheckBox_ResetIfFolderChanges",
          "RadioButton_SerializeSuffix", "CheckBox_SerializePadToLength",
          "SpinEdit_SerializePadToLength=4"},
         {"INDEX:0", "STEP:%2D2", "RESETIFFOLDERCHANGES:1", "WHERE:3", "PADTOLENGTH:1",
          "PADTOLENGTHVALUE:4"}},
        {"Serialize",
         {"RadioButton_SerializeTypeRandom", "SpinEdit_SerializeLength=5",
          "CheckBox_SerializeUnique", "RadioButton_SerializePosition",
          "SpinEdit_SerializePosition=6"},
         {"TYPE:2", "LENGTH:5", "UNIQUE:0", "WHERE:4", "POSITION:6"}},
        {"CleanUp",
         {"CheckBox_BracketsRound", "CheckBox_SpacesDot", "CheckBox_SpacesPlus",
          "CheckBox_SpacesFix"},
         {"BRACKETSROUND:1", "SPACESDOT:1", "SPACESPLUS:1", "SPACESFIX:0"}},
        {"CleanUp",
         {"CheckBox_BracketsSquare", "CheckBox_SpacesComma", "CheckBox_SpacesWeb",
          "CheckBox_SkipExtension"},
         {"BRACKETSSQUARE:1", "SPACESCOMMA:1", "SPACESWEB:1", "SKIPEXTENSION:0"}},
        {"CleanUp",
         {"CheckBox_BracketsCurvy", "CheckBox_SpacesUnderscore", "CheckBox_SpacesSkipVersions"},
         {"BRACKETSCURVY:1", "SPACESUNDERSCORE:1", "SPACESSKIPVERSIONS:1"}},
        {"Translit",
         {"Memo_Alphabet=a\nb", "RadioButton_DirectionBackward", "CheckBox_SkipExtension"},
         {"ALPHABET:a%0D%0Ab", "DIRECTION:2", "SKIPEXTENSION:0"}},
        {"RegEx",
         {"Edit_Expression=a", "Edit_Replace=b", "CheckBox_CaseSensitive",
          "CheckBox_SkipExtension"},
         {"EXPRESSION:a", "REPLACE:b", "CASESENSITIVE:1", "SKIPEXTENSION:0"}},
        {"Script", {"Memo_Script=a\nb"}, {"SOURCE:a%0D%0Ab"}},
        {"UserInput",
         {"Memo_Input=a\n\nb\n\n", "CheckBox_LeaveOriginalExtension"},
         {"INPUT:a%0D%0Db%0D", "LEAVEORIGINALEXTENSION:1"}},
    };
    Program second;
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.steps.join(u' ').toStdString());
        Program first;
        ModalUser user;
        user.Then([&](QDialog& form) {
            Fill(first.SelectType(entry.type), entry.steps);
            Click(form, "BitBtn_Add");
        });
        const TRule* made = first.form.AskForNewRule();
        ASSERT_TRUE(made);
        const QStringList config = made->GetConfig().split(u';');
        for (const QString& parameter : entry.parameters)
            EXPECT_TRUE(config.contains(parameter)) << parameter.toStdString();

        user.Then([](QDialog& form) { Click(form, "BitBtn_Add"); });
        EXPECT_EQ(second.form.AskToEditRule(*made)->GetConfig(), made->GetConfig());
    }
}

TEST_F(AddRuleForm, KeepsWhatWasTypedAcrossTypesAndAfterClose) {
    user.Then([&](QDialog&) {
        Fill(SelectType("Remove"), {"SpeedButton_RemoveAddSeparator"});
        Fill(SelectType("Replace"), {"Edit_ReplaceWhat=a", "SpeedButton_ReplaceAddSeparator"});
        QTest::keyClicks(form.focusWidget(), "b");
        Click(form, "BitBtn_Close");
    });
    EXPECT_EQ(form.AskForNewRule(), nullptr);

    form.show();
    EXPECT_EQ(Child<TUniEdit>(form, "Edit_ReplaceWhat").Text(), "a*|*b");
    EXPECT_EQ(Child<TUniEdit>(form, "Edit_ReplaceWith").Text(), "*|*");
    EXPECT_EQ(Child<TUniEdit>(SelectType("Remove"), "Edit_Remove").Text(), "*|*");
}

TEST_F(AddRuleForm, EditingLocksTheTypeAndEnterInASpinEditSaves) {
    user.Then([&](QDialog&) {
        EXPECT_EQ(form.Caption(), "Edit Rule");
        EXPECT_EQ(Child<QAbstractButton>(form, "BitBtn_Add").text(), "Save Rule");
        EXPECT_FALSE(Child(form, "ListBox_Rules").isEnabled());
        auto& count = Child<QSpinBox>(form, "SpinEdit_DeleteUntilCount");
        count.selectAll();
        QTest::keyClicks(&count, "42");
        QTest::keyClick(&count, Qt::Key_Return);
    });
    const TRule* edited = form.AskToEditRule(*registry.CreateRule("Delete", "FROM:1;UNTIL:1"));
    ASSERT_TRUE(edited);
    EXPECT_TRUE(edited->GetConfig().contains("UNTILCOUNT:42"));
    EXPECT_EQ(form.Caption(), "Add Rule");
    EXPECT_TRUE(Child(form, "ListBox_Rules").isEnabled());
}

TEST_F(AddRuleForm, ADoubleClickLeavesNoCaseChosenAndEditingKeepsThat) {
    QTest::mouseDClick(&Child(Open("Case"), "RadioButton_CaseCapitalize"), Qt::LeftButton);
    form.close();
    const auto rule = CloneRule(*FindRuleByName(registry.RulePrototypes(), "Case"));
    EXPECT_TRUE(rule->GetConfig().startsWith("WHAT:0"));

    Program other;
    user.Then([](QDialog& form) { form.accept(); });
    EXPECT_EQ(other.form.AskToEditRule(*rule)->GetConfig(), rule->GetConfig());
}

TEST_F(AddRuleForm, DescribesTheChosenTypeAndAddsItOnADoubleClick) {
    Open("Case");
    const QString description = Child<QLabel>(form, "Label_Description").text();
    ASSERT_FALSE(description.isEmpty());
    user.Answers("Case: " + description);
    Child<QAction>(form, "MenuItem_RuleDescription").trigger();

    auto& types = Child<QListWidget>(form, "ListBox_Rules");
    const QPoint onCase = types.visualItemRect(types.currentItem()).center();
    QTest::mouseClick(types.viewport(), Qt::LeftButton, {}, onCase);
    QTest::mouseDClick(types.viewport(), Qt::LeftButton, {}, onCase);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), static_cast<int>(TModalResult::mrYes));
}

TEST_F(AddRuleForm, ThePickerDescribesTheTagThatIsSelected) {
    TForm_MetaTags picker(nullptr);
    picker.show();
    auto& status = Child<QStatusBar>(picker, "StatusBar");
    EXPECT_EQ(status.currentMessage(), "Current Date");
    Child<QListWidget>(picker, "ListBox_MetaTags").setCurrentRow(8);
    EXPECT_EQ(picker.GetSelectedTag(), "ID3_Artist");
    EXPECT_EQ(status.currentMessage(), "ID3 Artist");
    QTest::keyClick(&picker, Qt::Key_Escape);
    EXPECT_FALSE(picker.isVisible());
}

TEST_F(AddRuleForm, AMetaTagReplacesTheSelectionOnceSupportIsOn) {
    settings.MetaTagSupport = false;
    auto& edit = Child<TUniEdit>(Open("Insert"), "Edit_Insert");
    edit.SetText("a--z");
    edit.setSelection(1, 2);

    user.Answers("MetaTag support is disabled!", "No");
    Click(form, "SpeedButton_InsertMetaTag");
    EXPECT_FALSE(settings.MetaTagSupport);
    EXPECT_EQ(edit.GetSelText(), "--");

    user.Answers("MetaTag support is disabled!", "Yes").Then([](QDialog& picker) {
        picker.close();
    });
    Click(form, "SpeedButton_InsertMetaTag");
    EXPECT_TRUE(settings.MetaTagSupport);
    EXPECT_EQ(edit.GetSelText(), "--");

    user.Then([](QDialog& picker) {
        Child<QListWidget>(picker, "ListBox_MetaTags").setCurrentRow(8);
        Click(picker, "BitBtn_Insert");
    });
    QTest::keyClick(&edit, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(edit.Text(), "a:ID3_Artist:z");
    EXPECT_EQ(edit.GetSelStart(), 13);
}

TEST_F(AddRuleForm, EnterAloneInsertsTheFirstMetaTagAndThenTheOneLastChosen) {
    auto& edit = Child<TUniEdit>(Open("Insert"), "Edit_Insert");
    const auto pressEnter = [](QDialog& picker) {
        QTest::keyClick(&Child<QListWidget>(picker, "ListBox_MetaTags"), Qt::Key_Return);
    };
    user.Then(pressEnter);
    QTest::keyClick(&edit, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(edit.Text(), ":Date_Now:");

    user.Then([](QDialog& picker) {
        auto& tags = Child<QListWidget>(picker, "ListBox_MetaTags");
        QTest::keyClick(&tags, Qt::Key_Down);
        QTest::keyClick(&tags, Qt::Key_Return);
    });
    QTest::keyClick(&edit, Qt::Key_Insert, Qt::ControlModifier);
    user.Then(pressEnter);
    QTest::keyClick(&edit, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(edit.Text(), ":Date_Now::File_SizeBytes::File_SizeBytes:");
}

TEST_F(AddRuleForm, SavesAndLoadsAlphabets) {
    QWidget& frame = Open("Translit");
    auto& memo = Child<TUniMemo>(frame, "Memo_Alphabet");
    EXPECT_EQ(OpenMenu(frame, "Translits"), QStringList{"Save Translit..."});

    memo.SetText("ж=zh\n");
    user.Enters("../up").Answers("Incorrect Name!").Enters("  ").Enters(" R&u ");
    for (int attempt = 0; attempt < 3; ++attempt)
        Choose(frame, "Translits", "MenuItem_Save");
    EXPECT_EQ(folder.Entries(), QStringList({"Translits/", "Translits/Ru.txt"}));
    EXPECT_EQ(folder.Read("Translits/Ru.txt"), "ж=zh\r\n");

    folder.Write("Translits/A&B.txt", " a=b\nc=d\n");
    EXPECT_EQ(OpenMenu(frame, "Translits"),
              QStringList({"A&&B", "Ru", "", "Browse Translits...", "Save Translit..."}));
    Choose(frame, "Translits", "MenuItem_Saved");
    EXPECT_EQ(memo.Text(), "a=b\r\nc=d");
    Choose(frame, "Translits", "MenuItem_Browse");
    EXPECT_EQ(opened, folder.Path("Translits/"));

    const FileSizeLimit fullDisk(1);
    user.Enters("New").Answers("Cannot create");
    Choose(frame, "Translits", "MenuItem_Save");
}

TEST_F(AddRuleForm, TriesToCompileAScriptWithoutChangingTheRule) {
    const struct {
        const char *source, *message;
    } cases[] = {
        {"begin FileName := 'ж'; end.", "Compiled succesfully"},
        {"begin Unknown; end.", "Script: [Error]"},
        {"procedure P; external 'P@libmissing.so'; begin P; end.",
         "Cannot Import dll:libmissing.so"},
    };
    QWidget& frame = Open("Script");
    for (const auto& [source, message] : cases) {
        Child<TUniMemo>(frame, "Memo_Script").SetText(source);
        user.Answers(message);
        Click(frame, "SpeedButton_CompileAndRun");
    }
    const TRule& rule = *FindRuleByName(registry.RulePrototypes(), "Script");
    EXPECT_EQ(rule.GetConfig(), rule.Create()->GetConfig());
}

TEST_F(AddRuleForm, SavesAScriptWithCtrlSAndLoadsItAgain) {
    QWidget& frame = Open("Script");
    auto& memo = Child<TUniMemo>(frame, "Memo_Script");
    memo.SetText("// ж\nbegin end.");
    user.Enters("Mine");
    QTest::keyClick(&memo, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(folder.Read("Scripts/Mine.pas"), "// ж\r\nbegin end.");

    memo.clear();
    Choose(frame, "Scripts", "MenuItem_Saved");
    EXPECT_EQ(memo.Text(), "// ж\r\nbegin end.");
}

TEST_F(AddRuleForm, ListsSavedScriptsAndRefusesABadName) {
    QWidget& frame = Open("Script");
    EXPECT_EQ(OpenMenu(frame, "Scripts"), QStringList{"Save Script..."});
    user.Enters("a/b").Answers("Incorrect Name!").Enters("  ").Enters(" M&e ");
    for (int attempt = 0; attempt < 3; ++attempt)
        Choose(frame, "Scripts", "MenuItem_Save");
    EXPECT_EQ(folder.Entries(), QStringList({"Scripts/", "Scripts/Me.pas"}));
    EXPECT_EQ(OpenMenu(frame, "Scripts"),
              QStringList({"Me", "", "Browse Scripts...", "Save Script..."}));

    user.Then([](QDialog& query) {
        EXPECT_EQ(Child<QLineEdit>(query, "Edit").text(), "Me");
        query.reject();
    });
    Choose(frame, "Scripts", "MenuItem_Save");
    Choose(frame, "Scripts", "MenuItem_Browse");
    EXPECT_EQ(opened, folder.Path("Scripts/"));
}

TEST_F(AddRuleForm, TakesNewNamesFromAFileOrTheClipboard) {
    QWidget& frame = Open("UserInput");
    const auto& memo = Child<TUniMemo>(frame, "Memo_Input");
    user.Then([&](QDialog& dialog) {
        Child<QLineEdit>(dialog, "fileNameEdit")
            .setText(folder.Write("n.txt", "\xEF\xBB\xBFж\r\nb"));
        dialog.accept();
    });
    Choose(frame, "Options", "MenuItem_Load");
    EXPECT_EQ(memo.Text(), "ж\r\nb");

    UniClipboard().SetAsWideText("c\nd");
    Choose(frame, "Options", "MenuItem_Paste");
    EXPECT_EQ(memo.Text(), "c\r\nd");
}

TEST_F(AddRuleForm, ALineThatIsTooLongKeepsTheWindowOpenButNotAfterClose) {
    user.Then([&](QDialog& window) {
            Child<TUniMemo>(SelectType("UserInput"), "Memo_Input")
                .SetText(QString(TUniMemoStrings::kMaxLineLength + 1, u'x'));
            Click(window, "BitBtn_Add");
            EXPECT_TRUE(window.isVisible());
            Click(window, "BitBtn_Close");
        })
        .Answers("Line too long")
        .Answers("Line too long");
    EXPECT_EQ(form.AskForNewRule(), nullptr);
}

TEST_F(AddRuleForm, ShowsHelpPagesAndFollowsTheirLinks) {
    folder.Write("Help/RegEx.html", "<p>Größe</p>");
    Click(Open("RegEx"), "SpeedButton_Help");
    auto& browser = Child<QTextBrowser>(form, "WebBrowser");
    EXPECT_TRUE(browser.isVisible());
    EXPECT_EQ(browser.toPlainText(), "Größe");

    emit browser.anchorClicked(QUrl("Missing.html#top"));
    EXPECT_TRUE(browser.toPlainText().contains("Help/Missing.html"));

    folder.Write("Help/Script.html", "<p>Pascal</p>");
    Click(Open("Script"), "SpeedButton_Help");
    EXPECT_EQ(browser.toPlainText(), "Pascal");
    QTest::keyClick(&browser, Qt::Key_Escape);
    EXPECT_FALSE(browser.isVisible());
}

}  // namespace
}  // namespace quillix
