// The help page is the users' reference, so all that it shows is run here.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>

#include "engine/scripthost/HostFunctions.h"
#include "engine/scripthost/ScriptTest.h"
#include "script/compiler/ScriptCompiler.h"
#include "script/compiler/ScriptCompilerDates.h"
#include "script/compiler/symbols/SymbolTable.h"
#include "support/HelpPage.h"

namespace quillix::test {
namespace {

struct ScriptHelp : ScriptTest {
    // The headings of routines, by their upper-case names.
    QMap<QString, QString> Headings() const {
        QMap<QString, QString> headings;
        for (const auto& match : page.Matches("<code>(\\w+ <b>(\\w+)</b>.*?)</code>"))
            headings[match[1].Text().toUpper()] = match[0].Text();
        return headings;
    }

    const Markup page = HelpPage("Script.html");
};

// The upper-case names of the built-in and the date routines.
QStringList RoutinesOfTheLanguage() {
    QStringList names;
    script::TScriptCompiler compiler;
    compiler.OnUses = [&](script::TScriptCompiler&, const QByteArray&) {
        script::RegisterDateTimeLibraryCompile(compiler);
        for (const auto& routine : compiler.Symbols().RegProcs) {
            if (!routine->Name.startsWith('!'))
                names += routine->Name;
        }
        return true;
    };
    EXPECT_TRUE(compiler.Compile("begin end."));
    return names;
}

TEST_F(ScriptHelp, ListsEveryRoutineAndNoOther) {
    QMap<QString, QString> headings = Headings();
    for (const HostFunction& function : MakeHostFunctions(prompter, random)) {
        EXPECT_EQ(headings.take(function.Name().toUpper()).remove(u' ') + u';',
                  QString(function.declaration).remove(u' '));
    }
    for (const QString& name : RoutinesOfTheLanguage())
        EXPECT_TRUE(headings.remove(name)) << name.toStdString();
    // These are part of the grammar.
    EXPECT_EQ(headings.keys(), QStringList({"ASSIGNED", "CHR", "ORD", "PRED", "SUCC"}));
}

TEST_F(ScriptHelp, ExpressionsGiveWhatItSays) {
    const auto claims = page.Matches("<code>([^<]*)</code>\\s+gives\\s+<code>([^<]*)</code>");
    ASSERT_GE(claims.size(), 70);
    for (const auto& claim : claims) {
        const QString source = "begin if (%1) = (%2) then FileName := 'so it does'; end.";
        SCOPED_TRACE(claim[0].Text().toStdString());
        EXPECT_NO_THROW(
            EXPECT_EQ(Outcome(source.arg(claim[0].Text(), claim[1].Text())), "so it does"));
    }
}

TEST_F(ScriptHelp, ScriptsRenameAsItSays) {
    QFile note(folder.Write("note.txt", "Shopping list\r\nmilk\r\ntea\r\n"));
    ASSERT_TRUE(note.open(QIODevice::ReadOnly));
    ASSERT_TRUE(note.setFileTime(QDate(2024, 3, 5).startOfDay(), QFile::FileModificationTime));

    const auto examples = page.Matches("<pre>(.*?)</pre>\\s*(<table.*?</table>)?");
    ASSERT_GE(examples.size(), 12);
    for (const auto& example : examples) {
        SCOPED_TRACE(example[0].Text().toStdString());
        QStringList names;
        QStringList newNames;
        for (const QStringList& cells : example[1].Rows()) {
            names += cells[0];
            newNames += cells[1];
        }
        ASSERT_FALSE(names.isEmpty());
        EXPECT_NO_THROW(EXPECT_EQ(Renamed(example[0].Text(), names), newNames));
        EXPECT_EQ(rule.Failures().firstError, "");
    }
}

}  // namespace
}  // namespace quillix::test
