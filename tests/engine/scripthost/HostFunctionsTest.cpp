// The routines that only compute a value are checked by the examples of the help page.

#include <gtest/gtest.h>

#include <QDir>
#include <QScopeGuard>

#include "engine/scripthost/HostFunctions.h"
#include "engine/scripthost/ScriptTest.h"

namespace quillix::test {
namespace {

struct HostRoutines : ScriptTest {
    // Runs statements that have a few variables at hand; Dir is `folder` with its delimiter.
    // Say adds a word to the outcome.
    QString Said(const QString& statements) {
        return Outcome(R"(
            var Dir, W: WideString; S: string; A: TStringsArray; I: Integer; Q, R: Word;
                Ticks: Cardinal;
            procedure Say(V: Variant); begin W := V; FileName := WideTrim(FileName + ' ' + W); end;
            begin
              Dir := WideExtractFilePath(FilePath);
              FileName := '';)" +
                       statements + " end.");
    }
};

// A variable for each parameter, and a call that never happens.
QString ProgramThatNames(const HostFunction& function) {
    QString variables;
    QStringList arguments;
    const QString list = QString(function.declaration).section(u'(', 1).section(u')', 0, 0);
    for (const QString& group : list.split(u';', Qt::SkipEmptyParts)) {
        for (qsizetype left = group.count(u',') + 1; left > 0; --left) {
            arguments += "P" + QString::number(arguments.size());
            variables += "var " + arguments.back() + ':' + group.section(u':', 1) + "; ";
        }
    }
    return variables + "begin exit; " + function.Name() + '(' + arguments.join(u',') + "); end.";
}

TEST_F(HostRoutines, AllBindToWhatTheyDeclare) {
    const HostFunctions functions = MakeHostFunctions(prompter, random);
    EXPECT_EQ(functions.size(), 71u);
    for (const HostFunction& function : functions)
        EXPECT_EQ(Outcome(ProgramThatNames(function)), "a.txt") << function.declaration.constData();
}

TEST_F(HostRoutines, ChangeTheirVarParameters) {
    const QString cases[][2] = {
        {"W := 'aé'; WideInsert(W, W, 2); Say(W);", "aaéé"},
        {"W := 'aébc'; WideDelete(W, 2, 2); Say(W);", "ac"},
        // The script's own text is changed in place, with the positions kept as the routines keep
        // them.
        {"W := 'abcd'; WideDelete(W, 3, 2147483647); WideDelete(W, 0, 1); Say(W);", "ab"},
        {"W := 'abcd'; WideDelete(W, 1, 1); WideDelete(W, 2147483647, 1); Say(W);", "bcd"},
        {"W := 'abcd'; WideInsert('-', W, 0); WideInsert('+', W, 2147483647); Say(W);", "-abcd+"},
        {"W := 'abcd'; WideInsert('é', W, 3); WideInsert('', W, 1); Say(W);", "abécd"},
        {"W := 'éa'; WideSetLength(W, 1); WideSetLength(W, 2); Say(W = 'é'#0);", "True"},
        {"A := WideSplitString('a,b', ','); WideArraySetLength(A, 3); Say(A[1] + A[2] + '.');",
         "b."},
        {"A := ['a', 'b']; WideArraySetLength(A, 1); Say(WideArrayLength(A));", "1"},
        {"DivMod(3725, 60, Q, R); Say(Q); Say(R);", "62 5"},
        {"DivMod(65535 * 2 + 1, 2, Q, R); Say(Q);", "65535"},
        {"S := 'old'; Say(ExecConsoleApp('expr 1 - 1', S)); Say(S = '0'#10);", "1 True"},
    };
    for (const auto& [statements, expected] : cases)
        EXPECT_EQ(Said(statements), expected) << statements.toStdString();
}

TEST_F(HostRoutines, FailWithErrorsThatAScriptCanCatch) {
    const QString cases[][2] = {
        {"DivMod(1, 0, Q, R);", "erDivideByZero"},
        {"DivMod(65536, 1, Q, R);", "erMathError"},
        {"DivMod(-1, 2, Q, R);", "erMathError"},
        {"WideSetLength(W, -1);", "erOutOfRange"},
        {"WideSetLength(W, 2000000000);", "erOutOfMemory"},
        {"WideArraySetLength(A, -1);", "erOutOfRange"},
        {"WideArraySetLength(A, 2000000000);", "erOutOfMemory"},
        {"W := StringOfChar('a', 20000); WideReplaceText(W, 'A', W);", "erOutOfMemory"},
        {"W := StringOfChar('a', 20000); WideReplaceStr(W, 'A', W);", "erNoError"},
        {"WideSplitString(StringOfChar(',', 9000000), ',');", "erOutOfMemory"},
        {"ExecuteProgram('truncate -s 3G \"' + Dir + 'big\"', True); FileReadContent(Dir + 'big');",
         "erOutOfMemory"},
        {"ExecConsoleApp('yes', S);", "erOutOfMemory"},
        {"FileReadContent(Dir + 'missing');", "erException"},
        {"FileWriteContent(Dir + 'missing/a', '');", "erException"},
        {"WideForceDirectories('');", "erException"},
    };
    for (const auto& [statements, kind] : cases) {
        const QString guarded = "try %1 except I := Ord(ExceptionType); end; Say(I = Ord(%2));";
        EXPECT_EQ(Said(guarded.arg(statements, kind)), "True") << statements.toStdString();
    }
}

// A program's output may take what the run's texts have left, and no more: the program is stopped
// there, rather than read to its end.
TEST_F(HostRoutines, TakeInNoMoreOutputThanTheTextsHaveRoomFor) {
    EXPECT_EQ(Said("SetArrayLength(A, 5); for I := 0 to 4 do A[I] := StringOfChar('a', 90000000);"
                   " try ExecConsoleApp('sh -c \"head -c 240000000 /dev/zero; touch ' + Dir +"
                   " 'printed\"', S); except Say(ExceptionType = erOutOfMemory); end;"
                   " Say(WideFileExists(Dir + 'printed'));"),
              "True False");
}

TEST_F(HostRoutines, ReadFiles) {
    folder.Write("é[1].txt", "one\r\ntwö\nthree");
    folder.Write("sub/b.TXT");
    folder.Write(".hidden.txt");
    const QString cases[][2] = {
        {"Say(WideFileSize(Dir + 'é[1].txt')); Say(WideFileSize(Dir + 'no'));", "15 -1"},
        {"Say(FileCountLines(Dir + 'é[1].txt')); Say(FileReadLine(Dir + 'é[1].txt', 2));", "3 twö"},
        {"Say(Length(FileReadContent(Dir + 'é[1].txt')));", "15"},
        {"Say(WideFileExists(Dir + '?[1].*')); Say(WideFileExists(Dir + 'su*'));", "True False"},
        {"Say(WideFileSearch('b.TXT', Dir + ';' + Dir + 'sub'));", folder.Path("sub/b.TXT")},
        {"Say(FileTimeCreated(Dir + 'sub') > 40000); Say(FileTimeCreated(Dir + 'no') = 0);",
         "True True"},
        {"WideScanDir(Dir, A, True, False, 'b.txt'); Say(A[0]);", folder.Path("sub/b.TXT")},
        {"WideScanDir(Dir, A, False, True, '.*'); WideScanDir(Dir, A, False, False, '');"
         "Say(WideArrayLength(A)); Say(WideExtractFileName(A[1]));",
         "2 é[1].txt"},
    };
    for (const auto& [statements, expected] : cases)
        EXPECT_EQ(Said(statements), expected) << statements.toStdString();
}

TEST_F(HostRoutines, ChangeFilesButMoveNoneOverAnother) {
    folder.Write("old", "old");
    folder.Write("doomed");
    EXPECT_EQ(Said(R"(
        Say(WideCreateDir(Dir + 'x/y'));
        Say(WideForceDirectories(Dir + 'x/y'));
        Say(WideCreateDir(Dir + 'z'));
        FileWriteContent(Dir + 'new', 'é' + #0);
        Say(WideRenameFile(Dir + 'new', Dir + 'old'));
        Say(WideRenameFile(Dir + 'new', Dir + 'x/y/😀'));
        Say(WideDeleteFile(Dir + 'doomed'));)"),
              "False True True False True True");
    EXPECT_EQ(folder.Entries(), QStringList({"old", "x/", "x/y/", "x/y/😀", "z/"}));
    EXPECT_EQ(folder.Read("old"), "old");
    EXPECT_EQ(folder.Read("x/y/😀"), QByteArray("é\0", 3));
}

TEST_F(HostRoutines, ChangeTheCurrentFolderAndAnswerWithNoText) {
    const auto restore = qScopeGuard([before = QDir::currentPath()] { QDir::setCurrent(before); });
    EXPECT_EQ(Said("Say(Length(WideSetCurrentDir(Dir))); Say(WideGetCurrentDir);"),
              "0 " + folder.Path());
}

TEST_F(HostRoutines, ReachTheUserTheClockAndTheSharedGenerator) {
    Said("WideShowMessage('é😀');");
    EXPECT_EQ(prompter.messages, QStringList("é😀"));

    EXPECT_EQ(Said("Ticks := GetTickCount; Sleep(3); Say(GetTickCount - Ticks >= 3);"), "True");

    RandomGenerator twin = random = RandomGenerator(1);
    EXPECT_EQ(Said("Say(RandomRange(1000, -1000));"),
              QString::number(twin.RandomRange(-1000, 1000)));
    EXPECT_EQ(random.Random(1'000'000), twin.Random(1'000'000));
    Said("Randomize;");
    EXPECT_NE(random.Random(0xFFFFFFFF), twin.Random(0xFFFFFFFF));
}

}  // namespace
}  // namespace quillix::test
