#include <gtest/gtest.h>

#include <QStatusBar>
#include <QTest>

#include "engine/Prompter.h"
#include "engine/rules/RuleRegistry.h"
#include "support/Widgets.h"
#include "ui/dialogs/AnalyzeForm.h"
#include "unicode/controls/UniMemo.h"

namespace quillix {
namespace {

using namespace test;

struct AnalyzeForm : testing::Test {
    TRules GetRules() const {
        TRules rules;
        for (const auto& [name, config] : list)
            rules.push_back(registry.CreateRule(name, config));
        return rules;
    }

    QString Status() const { return Child<QStatusBar>(form, "StatusBar").currentMessage(); }
    QString Output() const { return Child<TUniMemo>(form, "Memo_TextOut").Text(); }

    SilentPrompter prompter;
    RuleRegistry registry{prompter};
    QList<std::pair<QString, QString>> list;
    TForm_Analyze form{[this] { return GetRules(); }, nullptr};
    ModalUser user;
};

TEST_F(AnalyzeForm, AppliesTheRulesWithoutExpandingTagsAndTellsPositions) {
    list = {{"Remove", "TEXT:u;WHICH:3"}, {"Insert", "TEXT:%3ADate_Now%3A;WHERE:1"}};
    user.Then([&](QDialog&) {
        EXPECT_EQ(Status(), "Selection starts at Position = 1,  Length = 3");
        QTest::keyClick(form.focusWidget(), Qt::Key_Home);
        EXPECT_EQ(Status(), "Cursor at Position = 1");
        Click(form, "BitBtn_Test");
        QTest::keyClick(form.focusWidget(), Qt::Key_Escape);
    });
    form.ShowWith("жuк");
    EXPECT_EQ(Output(), ":Date_Now:жк");

    user.Then([](QDialog& form) { Click(form, "BitBtn_Cancel"); });
    form.ShowWith({});
    EXPECT_EQ(Child<TUniMemo>(form, "Memo_TextIn").Text(), "жuк");
    EXPECT_EQ(Output(), "");
}

TEST_F(AnalyzeForm, ShowsWhyAScriptDoesNotCompileOrStops) {
    form.show();
    list = {{"Script", "SOURCE:begin+Unknown+end."}};
    user.Answers("Script:");
    Click(form, "BitBtn_Test");
    EXPECT_EQ(Output(), "");

    list = {{"Script", "SOURCE:begin+FileName%3A='so+far'%3B+Sleep(1+div+Length(FilePath))+end."}};
    user.Answers("divide by Zero");
    Click(form, "BitBtn_Test");
    EXPECT_EQ(Output(), "so far");
}

}  // namespace
}  // namespace quillix
