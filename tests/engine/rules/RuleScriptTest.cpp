#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <QDir>
#include <QFile>

#include "engine/Preview.h"
#include "engine/RenFiles.h"
#include "engine/Settings.h"
#include "engine/rules/RuleRegistry.h"
#include "engine/scripthost/ScriptTest.h"
#include "platform/Exception.h"
#include "platform/FileName.h"
#include "platform/Interruption.h"
#include "script/runtime/Limits.h"
#include "support/Raises.h"

namespace quillix::test {
namespace {

using RuleScript = ScriptTest;

TEST_F(RuleScript, StatesAndStoresItsSource) {
    EXPECT_EQ(rule.GetStatement(), "begin // Add your code here end.");

    rule.Parameters.Source = "begin\r\n     é;\t\r\n\r\nend.";
    EXPECT_EQ(rule.GetStatement(), "begin é;\t end.");
    EXPECT_EQ(CloneRule(rule)->GetStatement(), rule.GetStatement());

    rule.SetConfig("SOURCE:a+%C3%A9%3B%0D%0A");
    EXPECT_EQ(rule.Parameters.Source, "a é;\r\n");
    EXPECT_EQ(rule.GetConfig(), "SOURCE:a+%C3%A9%3B%0D%0A");
}

TEST_F(RuleScript, GivesTheScriptNameAndPathAndTakesOnlyTheNameBack) {
    EXPECT_EQ(Outcome(Widen(ScriptParameters().Source)), "a.txt");
    EXPECT_EQ(Renamed("begin FileName := FilePath; FilePath := 'x'; end.", {"a", "b"}),
              QStringList({folder.Path("a"), folder.Path("b")}));
}

TEST_F(RuleScript, KeepsGlobalVariablesForOneRun) {
    const QString counter = "var N: Integer; begin N := N + 1; FileName := IntToStr(N); end.";
    EXPECT_EQ(Renamed(counter, {"a", "b", "c"}), QStringList({"1", "2", "3"}));
    EXPECT_EQ(Renamed(counter, {"a"}), QStringList("1"));
}

TEST_F(RuleScript, KeepsEveryNameWholeThroughByteStrings) {
    const QStringList names = {"é語😀.txt", DecodeFileName("caf\xE9 \xFF\xFE"),
                               DecodeFileName("\xED\xA0\xBD\xED\xB8\x80"),
                               DecodeFileName("\xF0\x9F")};
    for (const char* expression : {"S", "Trim(S)", "Copy(S, 1, Length(S))", "UTF8Decode(S)",
                                   "AnsiLowerCase(AnsiUpperCase(S))", "Variant(S)"}) {
        const QString source = "var S: string; begin S := FileName; FileName := %1; end.";
        EXPECT_EQ(Renamed(source.arg(expression), names), names) << expression;
    }
}

TEST_F(RuleScript, CountsTheFilesThatItStopsOnAndStartsEachAfresh) {
    const QString source = R"(
        var N: Integer;
        begin
          FileName := FileName + '0';
          N := 100 div StrToInt(FileName);
          FileName := IntToStr(N);
        end.)";
    EXPECT_EQ(Renamed(source, {"1", "0", "x", "2"}), QStringList({"10", "00", "x0", "5"}));
    EXPECT_EQ(rule.Failures().fileCount, 2);
    EXPECT_EQ(rule.Failures().firstError, "divide by Zero");

    EXPECT_TRUE(rule.Prepare());
    EXPECT_EQ(rule.Failures().fileCount, 0);
    EXPECT_EQ(rule.Failures().firstError, "");
}

TEST_F(RuleScript, AScriptThatWouldNeverEndStopsOnceAndTheRestKeepTheirNames) {
    const QString source = R"(
        begin
          FileName := FileName + 'x';
          if FileName = 'loopx' then repeat until False;
        end.)";
    rule.Parameters.Source = Narrow(source);
    const RuleRegistry registry(prompter);
    TRules rules;
    rules.push_back(registry.CreateRule("Script", rule.GetConfig()));
    TRenFiles files;
    for (const char* name : {"a", "loop", "b", "loop"})
        files.AddFile(folder.Write(name));
    const RuleFailures failures = ApplyRules(files, rules, Settings{});
    EXPECT_EQ(failures.fileCount, 3);
    EXPECT_EQ(failures.firstError, "The script was stopped after " +
                                       QString::number(script::kMaxWorkPerRun) + " units of work");
    QStringList newNames;
    for (const auto& file : files)
        newNames += file->GetNewName();
    EXPECT_EQ(newNames, QStringList({"ax", "loop", "b", "loop"}));

    EXPECT_EQ(Outcome(source, "b"), "bx");
}

// Each round costs what it does, so each of these stops as soon as a loop of instructions does.
TEST_F(RuleScript, AScriptThatWouldNeverEndStopsWhateverARoundCosts) {
    const char* cases[] = {
        "label L; begin L: goto L; end.",
        "var s: WideString; begin s := WideExtractBaseName(FileName);"
        " while WideLength(s) <> 4 do s := '0' + s; FileName := s; end.",
        "var s: WideString; begin s := WideExtractBaseName(FileName);"
        " while WideLength(s) <> 4 do WideInsert('0', s, 1); FileName := s; end.",
        "var s: WideString; begin s := FileName; while WidePos('/', s) = 0 do s := s + 'x'; end.",
        "function getpid: Integer; external 'getpid@libc.so.6 cdecl'; var i: Integer;"
        " begin repeat i := getpid; until i = 0; end.",
        "var v: Variant; begin v := 0; repeat v := v + 1.5; until v < 0; end.",
        "var d: Double; begin repeat d := d * 0.5 + 1; until d < 0; end.",
        "var i: Integer; begin repeat try i := StrToInt(FileName) except end; until False; end.",
        "begin repeat until WideFileExists(FilePath + '.missing'); end.",
        "var s: string; begin repeat s := FileReadLine(FilePath, 2); until s = 'x'; end.",
    };
    folder.Write("12345.txt", QByteArray(100'000, 'a') + "\nb\n");
    for (const char* source : cases) {
        EXPECT_EQ(Outcome(source, "12345.txt"), "stopped: The script was stopped after " +
                                                    QString::number(script::kMaxWorkPerRun) +
                                                    " units of work")
            << source;
    }
}

// Each counts the lines of a 5 MB file, a byte or a character at a time, reverses a text or the
// lines of a file by putting each in front, or looks at each of 100,000 entries of a folder.
TEST_F(RuleScript, AHeavyScriptThatEndsIsNotStopped) {
    QByteArray lineFile;
    while (lineFile.size() < 1024 * 1024)
        lineFile +=
            "line " + QByteArray::number(lineFile.size()) + ' ' + QByteArray(70, 'x') + '\n';
    folder.Write("lines.txt", lineFile);
    QByteArray text;
    for (int line = 0; text.size() < 5 * 1024 * 1024; ++line)
        text += QByteArray(line % 97, 'x') + '\n';
    folder.Write("text.txt", text);
    const QString lines = QString::number(text.count('\n'));
    const std::pair<const char*, QString> cases[] = {
        // Building a text at its front, as a string and as a WideString.
        {"var s: string; i: Integer; begin for i := 1 to 200000 do Insert('x', s, 1);"
         " FileName := IntToStr(Length(s)); end.",
         "200000"},
        {"var s: WideString; i: Integer; begin for i := 1 to 200000 do WideInsert('x', s, 1);"
         " FileName := IntToStr(WideLength(s)); end.",
         "200000"},
        // Taking each line off the front of the text, as a string and as a WideString.
        {R"(var s: string; p, n: Integer;
            begin
              s := FileReadContent(FilePath);
              while s <> '' do begin
                p := Pos(#10, s);
                Delete(s, 1, p);
                n := n + 1;
              end;
              FileName := IntToStr(n);
            end.)",
         lines},
        {R"(var s: WideString; p, n: Integer;
            begin
              s := UTF8Decode(FileReadContent(FilePath));
              while s <> '' do begin
                p := WidePosEx(#10, s, 1);
                WideDelete(s, 1, p);
                n := n + 1;
              end;
              FileName := IntToStr(n);
            end.)",
         lines},
        {R"(var s: string; i, n: Integer;
            begin
              s := FileReadContent(FilePath);
              for i := 1 to Length(s) do if s[i] = #10 then n := n + 1;
              FileName := IntToStr(n);
            end.)",
         lines},
        {R"(var s: string; i, n: Integer;
            begin
              s := FileReadContent(FilePath);
              for i := 1 to Length(s) do if Copy(s, i, 1) = #10 then n := n + 1;
              FileName := IntToStr(n);
            end.)",
         lines},
        {R"(var s: WideString; i, n: Integer;
            begin
              s := UTF8Decode(FileReadContent(FilePath));
              for i := 1 to WideLength(s) do if WideGetChar(s, i) = #10 then n := n + 1;
              FileName := IntToStr(n);
            end.)",
         lines},
        {R"(var files: TStringsArray; i, n: Integer; size: Int64;
            begin
              WideScanDir(WideExtractFilePath(FilePath) + 'many', files, False, True, '*');
              for i := 0 to WideArrayLength(files) - 1 do begin
                if WideExtractFileExt(files[i]) = '.dat' then n := n + 1;
                size := size + WideFileSize(files[i]);
              end;
              FileName := IntToStr(n) + ' ' + IntToStr(size);
            end.)",
         "100000 0"},
        {R"(var s, r: WideString; i: Integer;
            begin
              for i := 1 to 25000 do s := s + 'ab';
              for i := 1 to WideLength(s) do r := WideString(WideGetChar(s, i)) + r;
              FileName := WideCopy(r, 1, 4);
            end.)",
         "baba"},
        {R"(var s, r: string; i, start: Integer;
            begin
              s := FileReadContent(WideExtractFilePath(FilePath) + 'lines.txt');
              start := 1;
              for i := 1 to Length(s) do
                if s[i] = #10 then begin r := Copy(s, start, i - start + 1) + r; start := i + 1; end;
              FileName := IntToStr(Length(r));
            end.)",
         QString::number(lineFile.size())},
        // Sorting 100,000 names, each compared in the order of the language.
        {R"(var names: TStringsArray; i, n: Integer;
            procedure Sort(lo, hi: Integer);
            var i, j: Integer; pivot, t: WideString;
            begin
              i := lo; j := hi; pivot := names[(lo + hi) div 2];
              repeat
                while WideCompareText(names[i], pivot) < 0 do i := i + 1;
                while WideCompareText(names[j], pivot) > 0 do j := j - 1;
                if i <= j then begin
                  t := names[i]; names[i] := names[j]; names[j] := t; i := i + 1; j := j - 1;
                end;
              until i > j;
              if lo < j then Sort(lo, j);
              if i < hi then Sort(i, hi);
            end;
            begin
              WideArraySetLength(names, 100000);
              for i := 0 to 99999 do
                names[i] := 'Track ' + IntToStr((i * 7919) mod 100003) + ' of the album.mp3';
              Sort(0, 99999);
              for i := 1 to 99999 do
                if WideCompareText(names[i - 1], names[i]) > 0 then n := n + 1;
              FileName := IntToStr(n);
            end.)",
         "0"},
        {"var s: string; i: Integer; begin for i := 1 to 100000 do s := 'x' + s;"
         " FileName := IntToStr(Length(s)); end.",
         "100000"},
        {R"(var files: TStringsArray; i, n: Integer; t: TDateTime; size: Int64;
            begin
              WideScanDir(WideExtractFilePath(FilePath) + 'many', files, False, True, '*');
              for i := 0 to WideArrayLength(files) - 1 do begin
                size := size + WideFileSize(files[i]);
                t := FileTimeModified(files[i]);
                if WideFileExists(files[i] + '.txt') then n := n + 1;
              end;
              FileName := IntToStr(WideArrayLength(files)) + ' ' + IntToStr(n);
            end.)",
         "100000 0"},
    };
    const QString many = folder.MakeFolder("many");
    for (int i = 0; i < 100'000; ++i)
        QFile(many + '/' + QString::number(i) + ".dat").open(QIODevice::WriteOnly);
    for (const auto& [source, outcome] : cases)
        EXPECT_EQ(Outcome(source, "text.txt"), outcome) << source;
}

// A line pays for what is read up to it: the first lines of a large sidecar, and the first of a
// file of 400 MB, are read from its start.
TEST_F(RuleScript, ReadingTheFirstLinesOfALargeFileIsNotStopped) {
    QByteArray sidecar;
    for (int line = 1; sidecar.size() < 10 * 1024 * 1024; ++line)
        sidecar += "line " + QByteArray::number(line) + ' ' + QByteArray(70, 'x') + '\n';
    folder.Write("sidecar.txt", sidecar);
    QFile huge(folder.Write("huge.txt", "first line\n"));
    ASSERT_TRUE(huge.resize(400'000'000));  // the rest is a hole
    EXPECT_EQ(Outcome(R"(var s: string; i: Integer;
        begin
          for i := 1 to 45 do s := FileReadLine(WideExtractFilePath(FilePath) + 'sidecar.txt', i);
          FileName := Copy(s, 1, 7) + FileReadLine(WideExtractFilePath(FilePath) + 'huge.txt', 1);
        end.)"),
              "line 45first line");
}

// Writing a file, opening one and listing a folder cost what they take, so that each of these
// loops stops before its end, where asking about an entry lets the same number of rounds run. A
// listing costs each folder that it opens and each entry that it reads, whether it keeps it or
// not, and so does a name with wildcards.
TEST_F(RuleScript, WorkOnFilesCostsWhatItTakes) {
    folder.Write("a.txt", "a\nb\n");
    const QString many = folder.MakeFolder("many");
    const QString tree = folder.MakeFolder("tree");
    for (int i = 0; i < 100; ++i) {
        QFile(many + '/' + QString::number(i)).open(QIODevice::WriteOnly);
        QDir(tree).mkdir(QString::number(i));
    }
    const std::pair<const char*, bool> cases[] = {
        {"for i := 1 to 12000 do FileWriteContent(FilePath + '.out', 'x');", true},
        {"for i := 1 to 150000 do s := FileReadContent(FilePath);", true},
        {"for i := 1 to 20000 do begin SetArrayLength(f, 0);"
         " WideScanDir(WideExtractFilePath(FilePath) + 'many', f, False, True, '*'); end;",
         true},
        {"for i := 1 to 20000 do"
         " WideScanDir(WideExtractFilePath(FilePath) + 'many', f, False, True, '*.none');",
         true},
        {"for i := 1 to 2000 do"
         " WideScanDir(WideExtractFilePath(FilePath) + 'tree', f, True, True, '*.none');",
         true},
        {"for i := 1 to 20000 do b := WideFileExists(WideExtractFilePath(FilePath) + 'many/*.x');",
         true},
        {"for i := 1 to 150000 do b := WideFileExists(FilePath);", false},
        // A line pays for the lines and bytes before it, a whole file read or written for its
        // bytes, a long mask for its size and the steps of matching it, a move to another file
        // system for what it copies, and making folders for each one.
        {"for i := 1 to 20000 do s := FileReadLine(WideExtractFilePath(FilePath) + 'mb', 1);",
         false},
        {"for i := 1 to 60 do n := FileCountLines(WideExtractFilePath(FilePath) + 'short');", true},
        {"for i := 1 to 3000 do s := FileReadContent(WideExtractFilePath(FilePath) + 'mb');", true},
        {"s := Replicate('x', 8000000); for i := 1 to 120 do FileWriteContent(FilePath, s);", true},
        {"w := '*' + Replicate('x', 150) + 'y'; for i := 1 to 2000 do"
         " WideScanDir(WideExtractFilePath(FilePath) + 'long', f, False, True, w);",
         true},
        {"w := WideExtractFilePath(FilePath) + 'tree/' + Replicate('?', 100000);"
         " for i := 1 to 1500 do b := WideFileExists(w);",
         true},
        {"w := WideReplaceStr(Replicate('x', 40), 'x', '/a'); for i := 1 to 1000 do"
         " WideForceDirectories(FilePath + '.d/' + IntToStr(i) + w);",
         true},
        {"for i := 1 to 250 do begin WideRenameFile(WideExtractFilePath(FilePath) + 'mb', Away);"
         " WideRenameFile(Away, WideExtractFilePath(FilePath) + 'mb'); end;",
         true},
        // Texts: each unit stepped through, each piece made, each collated.
        {"w := Replicate('x', 10000);"
         " for i := 1 to 150000 do w := WideChangeFileExt(w, '.x');",
         true},
        {"w := Replicate('x', 10000); for i := 1 to 350000 do s := WideExtractFileDir(w);", true},
        {"w := Replicate(' ', 10000) + 'a'; for i := 1 to 150000 do s := WideTrim(w);", true},
        {"w := WideReplaceStr(Replicate('x', 1000), 'x', UTF8Decode('ж'));"
         " for i := 1 to 900000 do s := UTF8Encode(w);",
         true},
        {"w := WideReplaceStr(Replicate('x', 10000), 'x', 'ab');"
         " for i := 1 to 100000 do f := WideSplitString(w, 'abba');",
         true},
        {"w := WideReplaceStr(Replicate('x', 1000), 'x', 'a,');"
         " for i := 1 to 25000 do f := WideSplitString(w, ',');",
         true},
        // A long delimiter is searched for in steps of its own.
        {"w := Replicate('a', 10000); for i := 1 to 50000 do"
         " f := WideSplitString(w, 'b' + Copy(w, 1, 100));",
         true},
        {"w := WideReplaceStr(Replicate('x', 1000), 'x', UTF8Decode('ж'));"
         " for i := 1 to 800000 do b := WideSameText(w, w);",
         true},
        // Collating Cyrillic takes the collator's slow path, Latin its fast one.
        {"w := WideReplaceStr(Replicate('x', 1000), 'x', UTF8Decode('ж'));"
         " for i := 1 to 150000 do b := WideCompareStr(w, w) = 0;",
         true},
        // Texts of different lengths are not read.
        {"w := WideReplaceStr(Replicate('x', 1000), 'x', UTF8Decode('ж'));"
         " for i := 1 to 800000 do b := WideSameText(w, FileName);",
         false},
    };
    folder.Write("mb", QByteArray(99, 'x').append('\n').repeated(10'000));
    folder.Write("short", QByteArray("a\n").repeated(1'000'000));
    for (int i = 0; i < 20; ++i)
        folder.Write("long/" + QString(200, 'x') + QString::number(i));
    const TempFolder away("/dev/shm");
    for (const auto& [loop, stopped] : cases) {
        const QString outcome =
            Outcome(QString("const Away = '") + away.Path("mb") +
                    "'; var i, n: Integer; s: string; w: WideString; f: TStringsArray;"
                    " b: Boolean; begin " +
                    loop + " FileName := 'done'; end.");
        EXPECT_EQ(outcome, stopped ? "stopped: The script was stopped after " +
                                         QString::number(script::kMaxWorkPerRun) + " units of work"
                                   : "done")
            << loop;
    }
}

// Waiting costs neither work nor time, however long it lasts: the loop after the waits looks at
// the time, and finds less than the limit.
TEST_F(RuleScript, AScriptThatWaitsIsNotStopped) {
    rule.TimeLimit = std::chrono::milliseconds(1000);
    EXPECT_EQ(Outcome(R"(var Output: string; i: Integer; d: Double;
        begin
          Sleep(1200);
          ExecConsoleApp('sleep 1.2', Output);
          ExecuteProgram('sleep 1.2', True);
          for i := 1 to 100000 do d := d + 1;
          FileName := 'woke';
        end.)"),
              "woke");
}

// Sleep's pauses are bounded as the work is, and the programs that a run starts: a loop of either
// stops, whatever it waits for, and no try statement catches it; what fits ends, and each file is
// a run of its own.
TEST_F(RuleScript, ARunThatPausesOrStartsProgramsAgainAndAgainStops) {
    rule.PauseLimit = std::chrono::milliseconds(20);
    rule.ProgramLimit = 3;
    const QString paused = "stopped: The script was stopped after pausing for 0.02 seconds";
    const QString started = "stopped: The script was stopped after starting 3 programs";
    const std::pair<const char*, QString> cases[] = {
        {"while True do Sleep(1);", paused},
        {"repeat Sleep(5) until WideFileExists(FilePath + '.never');", paused},
        {"try Sleep(60000); except end;", paused},
        {"Sleep(15); Sleep(5); Sleep(0);", "done"},
        {"while True do ExecuteProgram('true', True);", started},
        {"try while True do ExecuteProgram('true', False); except end;", started},
        {"while True do ExecConsoleApp('true', s);", started},
        {"while True do ExecuteProgram('no-such-program', True);", started},
        {"for i := 1 to 3 do ExecConsoleApp('true', s);", "done"},
    };
    for (const auto& [loop, outcome] : cases) {
        const QString source =
            QString("var i: Integer; s: string; begin ") + loop + " FileName := 'done'; end.";
        EXPECT_EQ(Outcome(source), outcome) << loop;
    }
    const QString threeEach =
        "var i: Integer; begin for i := 1 to 3 do ExecuteProgram('true', True); end.";
    EXPECT_EQ(Renamed(threeEach, {"a", "b"}), QStringList({"a", "b"}));
    EXPECT_EQ(rule.Failures().fileCount, 0);
}

// The default limits let a script that pauses and starts a few programs for each file through.
TEST_F(RuleScript, AScriptThatStartsAFewProgramsForEachFileIsNotStopped) {
    EXPECT_EQ(Renamed("var i: Integer; s: string; begin"
                      " for i := 1 to 10 do ExecuteProgram('true', True);"
                      " for i := 1 to 10 do ExecConsoleApp('echo x', s);"
                      " Sleep(20); FileName := FileName + s; end.",
                      {"a", "b"}),
              QStringList({"ax\n", "bx\n"}));
}

// Splitting a command line and taking in a program's output are work, and priced as such.
TEST_F(RuleScript, WhatAProgramCallDoesBesideWaitingCostsWork) {
    rule.ProgramLimit = 1000;
    const char* cases[] = {
        "for i := 1 to 100 do ExecConsoleApp('head -c 16000000 /dev/zero', s);",
        "s := ' a'; for i := 1 to 20 do s := s + s;"
        " for i := 1 to 40 do ExecuteProgram('true' + s, False);",
    };
    for (const char* loop : cases) {
        const QString source =
            QString("var i: Integer; s: string; begin ") + loop + " FileName := 'done'; end.";
        EXPECT_EQ(Outcome(source), "stopped: The script was stopped after " +
                                       QString::number(script::kMaxWorkPerRun) + " units of work")
            << loop;
    }
}

// The user may read a message for longer than the run may take, and what the window does on this
// thread meanwhile, which may go through routines that look at the run's time, is no part of it.
TEST_F(RuleScript, AMessageThatTheUserReadsIsAWait) {
    rule.TimeLimit = std::chrono::milliseconds(100);
    prompter.whileShown = [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the user reading
        CheckInterruption();
    };
    EXPECT_EQ(Outcome("var i: Integer; d: Double; begin WideShowMessage('Hello');"
                      " for i := 1 to 1000 do d := d + 1; FileName := 'read'; end."),
              "read");
    EXPECT_EQ(prompter.messages, QStringList{"Hello"});
}

// Each of these costs little work for what it takes, in a call that a loop repeats or in one long
// call, so that only the time stops it; no try statement catches that either.
TEST_F(RuleScript, AScriptThatWouldNeverEndStopsInTimeWhateverItCalls) {
    const QString cases[] = {
        "repeat usleep(1000); until False;",
        "repeat Sleep(1); usleep(1000); until False;",
        "WideExpandFileName(WideReplaceStr(Replicate('x', 400000), 'x', '/a/..'));",
        "repeat try Forever; except end; until False;",
    };
    for (const QString& loop : cases) {
        rule.TimeLimit = std::chrono::milliseconds(100);
        const QString source =
            "function usleep(us: Cardinal): Integer; external 'usleep@libc.so.6';"
            " procedure Forever;"
            " begin repeat usleep(1000); until False; end;"
            " var s: WideString;"
            " begin try " +
            loop + " except end; FileName := 'ended'; end.";
        EXPECT_EQ(Outcome(source), "stopped: The script was stopped after 0.1 seconds")
            << loop.toStdString();
    }
}

// The fill shows in the variable, and the literal is as written for the next round and file.
TEST_F(RuleScript, NativeCodeFillsAVariableButNeverTheTextConstantForTheFilesAfter) {
    const QString source = R"(
        procedure memset(s: string; c: Char; n: Int64); external 'memset@libc.so.6 cdecl';
        procedure Fill(s: PChar; c: Char; n: Int64); external 'memset@libc.so.6 cdecl';
        var s, all: string; i: Integer;
        begin
          all := '';
          for i := 1 to 3 do begin
            s := 'abcd';
            all := all + s + '>';
            if i = 1 then memset(s, 'x', 2) else Fill(s, 'y', i);
            all := all + s + ',';
          end;
          FileName := all;
        end.)";
    const QString renamed = "abcd>xxcd,abcd>yycd,abcd>yyyd,";
    EXPECT_EQ(Renamed(source, {"a", "b"}), QStringList({renamed, renamed}));
}

TEST_F(RuleScript, RaisesTheCompilersMessagesAndForgetsTheProgramBefore) {
    const auto failure = [&](const QByteArray& source) {
        return MessageOf<Exception>([&] { rule.SetSourceAndPrepare(source); });
    };
    EXPECT_EQ(Outcome("uses System; begin FileName := 'b'; end."), "b");
    EXPECT_EQ(failure("uses Foo; begin end."),
              "Script: [Error] (1:6): Unit 'Foo' not found or contains errors");
    EXPECT_EQ(failure("procedure P; var I: Byte; begin end;\r\nbegin x; end."),
              "Script: [Hint] (1:18): Variable 'I' never used "
              "[Error] (2:7): Unknown identifier 'x'");

    QString name = "a";
    rule.Apply(name, {});
    EXPECT_EQ(name, "a");
}

TEST_F(RuleScript, ReportsAProgramThatDoesNotLoadAfterThePreview) {
    EXPECT_FALSE(rule.SetSourceAndPrepare(
        "procedure P; external 'p@libmissing.so'; begin FileName := 'x'; P; end."));
    EXPECT_EQ(rule.Failures().firstError, "Cannot Import dll:libmissing.so");

    const RuleRegistry registry(prompter);
    TRules rules;
    rules.push_back(registry.CreateRule("Script", rule.GetConfig()));
    TRenFiles files;
    files.AddFile(folder.Write("a"));
    files.AddFile(folder.Write("b"));
    const RuleFailures failures = ApplyRules(files, rules, Settings{});
    EXPECT_EQ(failures.fileCount, 2);
    EXPECT_EQ(failures.firstError, "Cannot Import dll:libmissing.so");
    for (const auto& file : files)
        EXPECT_EQ(file->GetNewName(), file->GetName());
}

}  // namespace
}  // namespace quillix::test
