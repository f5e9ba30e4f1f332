#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <thread>
#include <vector>

#include "TestHost.h"
#include "platform/Interruption.h"
#include "script/runtime/Limits.h"
#include "script/runtime/program/Program.h"
#include "support/Printers.h"

namespace quillix::script::test {
namespace {

TEST(ScriptErrors, EachFaultHasItsText) {
    const QByteArray declarations = R"(
        type TBits = set of Byte; TProc = procedure;
        var i, zero: Integer; b: Byte; d: Double; x: Single; s: string; v: Variant; p: TProc;
            list: array of Integer; texts: array of array[0..999] of string; big: Int64;
            fixed: array[1..2] of Integer; bits: TBits; any: array of Variant; c: Char;
        procedure Heavy; var local: array[0..4200000] of Integer; begin Heavy; end;
        procedure OpensTries; begin try OpensTries finally end; end;
        begin )";
    const std::pair<const char*, const char*> cases[] = {
        {"i := 1 mod zero", "divide by Zero"},
        {"big := big div zero", "divide by Zero"},
        {"d := 1.0 / d", "divide by Zero"},
        {"v := 1; v := v / 0", "divide by Zero"},
        {"d := 1e300; d := d * d", "Math error"},
        {"d := 1e300; x := d", "Math error"},
        {"d := Sqrt(-1)", "Math error"},
        {"i := Round(1e30)", "Math error"},
        {"i := list[0]", "Out Of Range"},
        {"i := 3; fixed[i] := 1", "Out Of Range"},
        {"SetArrayLength(list, 1); i := -1; list[i] := 1", "Out Of Range"},
        {"SetArrayLength(list, 1); big := 4294967296; list[big] := 1", "Out Of Range"},
        {"SetArrayLength(list, -1)", "Out Of Range"},
        {"SetLength(s, -1)", "Out Of Range"},
        {"SetArrayLength(list, 2000000000)", "Out Of Memory"},
        {"SetArrayLength(texts, 100000)", "Out Of Memory"},
        {"SetLength(s, 2000000000)", "Out Of Memory"},
        {"s := Padl(s, 2000000000)", "Out Of Memory"},
        {"s := Replicate('x', 2000000000)", "Out Of Memory"},
        {"s := FormatDateTime(Replicate('d', 20000000), 0.5)", "Out Of Memory"},
        {"Heavy", "Out Of Memory"},
        {"SetArrayLength(any, 1); while True do any[0] := any", "Out Of Memory"},
        {"OpensTries", "Out Of Stack Range"},
        {"SetArrayLength(fixed, 1)", "Could not call proc"},
        {"p()", "Out of Proc Range"},
        {"s := 'a'; c := s[0]", "Out of string range"},
        {"s := 'a'; s[2] := 'b'", "Out of string range"},
        {"v := bits", "Type Mismatch"},
        {"v := 'x'; v := -v", "Type Mismatch"},
        {"v := 'ab'; b := v", "Exception: Type Mismatch"},
        {"v := Null; i := v", "Exception: A variant of type Null cannot be converted to a number"},
        {"d := StrToFloat('1,5')", "Exception: Invalid float"},
        {"d := EncodeDate(2023, 13, 1)", "Exception: Invalid argument to date encode"},
        {"d := StrToDate('soon')", "Exception: 'soon' is not a valid date"},
        {"v.Anything(1)", "Exception: Nil interface"},
    };
    for (const auto& [statements, message] : cases)
        EXPECT_EQ(TestHost().Run(declarations + statements + "; end."), message) << statements;
}

// The ballast leaves room for less than 50 MB. Each case would keep 100 MB, a megabyte at a time.
TEST(ScriptLimits, TextsAreLimitedTogetherHoweverTheyAreMade) {
    const QByteArrayList cases = {
        "texts[i] := Replicate('x', Mega)",
        "texts[i] := one + 'x'",
        "texts[i] := one; StrSet('y', 1, texts[i])",
        "texts[i] := one; Insert('y', texts[i], 1)",
        "texts[i] := one; Delete(texts[i], 1, 1)",
        "SetLength(texts[i], Mega); SetLength(texts[i], 1)",
        "rows[i].wide := one",
        "rows[i].any := one; rows[i].any := rows[i].any + 'x'",
        "rows[i].any := numbers",
        "rows[i].any := [one + 'x']",
        "texts[i] := strchr(one, 'x')",
        "Nest(100)",
    };
    QByteArray source = R"(
        const Mega = 1000000;
        type TRow = record wide: WideString; any: Variant; end;
        var ballast: array[1..4] of string; one: string; texts: array of string;
            rows, sameRows: array of TRow; numbers: array[1..30000] of Byte; i, j: Integer;
        function strchr(s: PChar; c: Char): PChar; external 'strchr@libc.so.6';
        procedure Nest(depth: Integer);
        begin
          if depth > 0 then try StrToInt(one) except Nest(depth - 1) end;
        end;
        begin
          if one = '' then for i := 1 to 4 do ballast[i] := Roomy;
          SetArrayLength(texts, 0); SetArrayLength(texts, 100);
          SetArrayLength(sameRows, 0); SetArrayLength(rows, 0); SetArrayLength(rows, 100);
          sameRows := rows;
          one := Replicate('x', Mega);
          for i := 0 to 99 do
            if FileName = 'shared or freed' then begin
              texts[i] := ballast[1]; rows[i].any := ballast[2];
              if i mod 50 = 0 then rows[i].wide := one;
              one := Replicate('x', Mega + i);
            end)";
    for (qsizetype i = 0; i < cases.size(); ++i) {
        source +=
            " else if FileName = '" + QByteArray::number(i) + "' then begin " + cases[i] + " end";
    }
    TestHost host;
    host.Add("function Roomy: string;", [] {
        QByteArray text = "x";
        text.reserve(265'000'000);  // counts in full, and is quick since nothing touches it
        return text;
    });
    ASSERT_TRUE(host.Load(source + " end."));
    const auto run = [&](const QString& name) {
        SetVarFromWideString(host.exec.GetGlobalVar("FileName"), name);
        return host.Run();
    };
    for (qsizetype i = 0; i < cases.size(); ++i)
        EXPECT_EQ(run(QString::number(i)), "Out Of Memory") << cases[i].constData();
    EXPECT_EQ(run("shared or freed"), "");
}

TEST(ScriptLimits, SharedRowsDoNotUnfoldWithoutEnd) {
    const QByteArray start = R"(
        type TCube = array of array of array of PChar;
        var cube: TCube; v: Variant; i: Integer;
        procedure Take(c: TCube); external 'getpid@libc.so.6';
        begin
          SetArrayLength(cube, 1000); SetArrayLength(cube[0], 1000); SetArrayLength(cube[0][0], 1);
          cube[0][0][0] := Replicate('x', 1000000);
          for i := 1 to 999 do begin cube[i] := cube[0]; cube[0][i] := cube[0][0]; end; )";
    for (const char* statement : {"v := cube", "Take(cube)"})
        EXPECT_EQ(TestHost().Run(start + statement + " end."), "Out Of Memory") << statement;
}

// Neither try statements nor native frames around the loop catch the end, and the next run has
// the whole budget again.
TEST(ScriptLimits, ARunEndsAfterItsWorkWhateverItIsDoing) {
    const QString stopped =
        "The script was stopped after " + QString::number(kMaxWorkPerRun) + " units of work";
    const QByteArray declarations = R"(
        type TInts = array of Integer; TCompare = function(var a, b: Integer): Integer;
        var i: Integer; s: string; numbers: TInts;
        procedure qsort(a: TInts; n, size: Int64; order: TCompare); external 'qsort@libc.so.6';
        function Endless(var a, b: Integer): Integer; begin repeat until False; end;
        label L;
        begin
          if FileName = 'done' then Exit;
          Log('started ');
          )";
    const std::pair<const char*, bool> cases[] = {
        {"L: goto L;", false},
        {"L: while True do i := i + 1;", false},
        {"L: repeat s := s + ''; until False;", false},
        {"L: goto L;", true},
        {"L: try try repeat until False; finally Log('finally') end; except Log('except') end;",
         false},
        {"L: numbers := [2, 1]; try qsort(numbers, 2, 4, @Endless); except Log('except') end;",
         false},
    };
    for (const auto& [statements, stepwise] : cases) {
        SCOPED_TRACE(statements);
        TestHost host;
        if (stepwise)
            host.exec.RunLineCallback = [] {};
        EXPECT_EQ(host.Run(declarations + statements + " end."), stopped);
        EXPECT_EQ(host.exec.LastError().code, ErrorCode::CustomError);
        EXPECT_EQ(host.exec.LimitReached(), RunLimit::Work);
        EXPECT_EQ(host.log, "started ");

        SetVarFromWideString(host.exec.GetGlobalVar("FileName"), "done");
        EXPECT_EQ(host.Run(), "");
        EXPECT_EQ(host.exec.LimitReached(), RunLimit::None);
    }
}

// Each call may take any time, whatever it costs: the run ends as soon as one has returned late.
TEST(ScriptLimits, ARunEndsAfterItsTimeOnceARoutineThatTookItReturns) {
    TestHost host;
    host.exec.SetTimeLimit(std::chrono::milliseconds(0));
    int calls = 0;
    host.Add("procedure Nap;", [&calls] {
        ++calls;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    EXPECT_EQ(host.Run("begin repeat Nap; until False; end."),
              "The script was stopped after 0 seconds");
    EXPECT_EQ(calls, 1);
}

// A routine that goes on and on is stopped inside itself by the time of the run, as is a callback
// from native code, and the next run has the whole time again.
TEST(ScriptLimits, ARunEndsAfterItsTimeInsideTheRoutineThatTakesIt) {
    TestHost host;
    host.exec.SetTimeLimit(std::chrono::milliseconds(0));
    std::int64_t steps = 0;
    host.Add("procedure Spin(Steps: Int64);", [&steps](std::int64_t limit) {
        for (steps = 0; steps < limit; ++steps)
            CheckInterruption();
    });
    const QByteArray source = R"(
        type TInts = array of Integer; TCompare = function(var a, b: Integer): Integer;
        var numbers: TInts;
        procedure qsort(a: TInts; n, size: Int64; order: TCompare); external 'qsort@libc.so.6';
        function Spinning(var a, b: Integer): Integer; begin Spin(100000000); end;
        begin
          if FileName = 'short' then begin Spin(1000); Exit; end;
          try
            if FileName = 'native' then begin
              numbers := [2, 1]; qsort(numbers, 2, 4, @Spinning);
            end else
              Spin(100000000);
          except Log('except') end;
          Log('after');
        end.)";
    ASSERT_TRUE(host.Load(source));
    for (const char* name : {"direct", "native"}) {
        SetVarFromWideString(host.exec.GetGlobalVar("FileName"), name);
        EXPECT_EQ(host.Run(), "The script was stopped after 0 seconds") << name;
        EXPECT_EQ(host.exec.LastError().code, ErrorCode::CustomError);
        EXPECT_EQ(host.exec.LimitReached(), RunLimit::Time);
        EXPECT_EQ(host.log, "");
        EXPECT_LT(steps, 1'000'000);
    }
    host.exec.SetTimeLimit(std::chrono::hours(1));
    SetVarFromWideString(host.exec.GetGlobalVar("FileName"), "short");
    EXPECT_EQ(host.Run(), "");
    EXPECT_EQ(host.exec.LimitReached(), RunLimit::None);
    EXPECT_EQ(steps, 1000);
}

// Each loop would end by itself after twice the rounds that its work allows, and within a
// fraction of the instructions.
void ExpectEachRoundToCostItsWork(std::span<const std::pair<const char*, int>> cases) {
    for (const auto& [body, rounds] : cases) {
        SCOPED_TRACE(body);
        TestHost host;
        int done = 0;
        // Counting the rounds is no part of their work.
        host.exec.RegisterHostFunction(
            host.Declare("procedure Tick;"), [&done] { ++done; }, TextWork::Part);
        const QByteArray source = R"(
            function getpid: Integer; external 'getpid@libc.so.6';
            type TRecord = record parts: array[0..9999] of Integer; end; TTexts = array of string;
            procedure Take(var texts: TTexts); external 'getpid@libc.so.6';
            var v, v1, v2: Variant; i, r: Integer; s, a, b, p, digits, pattern: string;
                w, x: WideString; d: Double;
                one, two: TRecord; list, list2: TTexts; vz, vr: Variant; ds: string;
            begin
              v := 0; a := Replicate('x', 1000000); b := Replicate('x', 1000000);
              p := Replicate('x', 40) + 'y'; x := a; SetArrayLength(list, 1000);
              v1 := a; v2 := b; digits := Replicate('1', 10000); pattern := Replicate('c', 100);
              for i := 0 to 999 do list[i] := 'abc'; vz := Replicate('0', 9999) + '1';
              vr := 0.5; ds := DateToStr(40000);
              for r := 1 to )" + QByteArray::number(rounds) +
                                  " do begin " + body + "; Tick; end; end.";
        EXPECT_EQ(host.Run(source), "The script was stopped after " +
                                        QString::number(kMaxWorkPerRun) + " units of work");
        EXPECT_GT(done, rounds / 3);
        EXPECT_LT(done, rounds * 2 / 3);
    }
}

TEST(ScriptLimits, WorkGrowsWithWhatEachRoundDoes) {
    const std::pair<const char*, int> cases[] = {
        {"s := '0' + s", 320'000},                    // 64 bytes of copies a unit
        {"w := '0' + w", 226'000},                    // a WideString character is two bytes
        {"Insert('0', s, 2)", 320'000},               // what moves in place counts as well
        {"s := s + 'x'; i := Pos('/', s)", 320'000},  // a search counts the text that it is given
        {"if a < b then i := 1", 24'400},             // and a comparison what it reads,
        {"if a = x then i := 1", 1'500},              // what it converts to compare
        {"i := Pos(p, a)", 1'500},                    // and the steps of a search for a long part
        {"Take(list)", 13'000},                       // each value handed to native code
        {"if v1 = v2 then i := 1", 24'400},           // two texts in Variants, what it reads
        {"try d := StrToFloat(digits) except end", 69'000},  // parsing each character
        {"s := FormatDateTime(pattern, 0.5)", 10'000},       // and formatting each field
        {"d := d * 0.5 + 1", 21'000'000},
        {"one := two", 40'000},  // a part of a record copied
        {"SetArrayLength(list, 0); SetArrayLength(list, 1000)", 66'000},  // made and dropped
        {"v := v + 1", 14'000'000},
        {"i := getpid", 1'300'000},
        {"try i := StrToInt(s) except end", 200'000},
        {"a := IntToStr(r)", 12'000'000},  // a call of a routine
    };
    ExpectEachRoundToCostItsWork(cases);
}

// The routines that go through what they are given in steps of their own, or make many values.
TEST(ScriptLimits, WorkGrowsWithWhatEachRoutineDoes) {
    const std::pair<const char*, int> cases[] = {
        {"list2 := list; SetArrayLength(list2, 999)", 57'000},  // copied when it is shared
        {"s := v1", 14'000'000},                                // a Variant read
        {"d := vz", 53'000},  // and each digit of a number read from its text
        {"i := vz", 53'000},
        {"if vz = 1 then i := 1", 53'000},
        {"v := vz * 2", 53'000},
        {"s := x", 1'500},  // a text converted to the other kind
        {"x := a", 2'560},
        {"s := vr", 2'200'000},                    // a real number's digits written
        {"w := 'y'", 34'000'000},                  // a buffer made
        {"s := Uppercase(a)", 2'000},              // an 8-bit text's case mapped
        {"s := Trim(a)", 2'800},                   // a text stepped through
        {"i := StrToIntDef(digits, 0)", 310'000},  // and a number read
        {"try RaiseException(erCustomError, a) except end", 3'100},  // an error's long text
        {"s := FloatToStr(d)", 2'300'000},                           // a real number written
        {"s := DateToStr(d)", 2'800'000},                            // a date in the locale's way
        {"d := StrToDate(ds)", 2'600'000},                           // and read in it
        {"s := FormatDateTime('d/d/d/d/d/d/d/d/d/d', 0.5)", 1'100'000},  // each field of it
    };
    ExpectEachRoundToCostItsWork(cases);
}

TEST(ScriptErrors, CodesWrapAndImportNamesEndAtTheFirstControlCharacter) {
    EXPECT_EQ(ScriptErrorText(static_cast<ErrorCode>(129), "dll:lib\1rest"),
              "Cannot Import dll:lib");
    EXPECT_EQ(ScriptErrorText(static_cast<ErrorCode>(25)), "Unknown error");
}

TEST(ScriptErrors, WhateverAHostRoutineThrowsCanBeCaught) {
    TestHost host;
    host.Add("procedure Throw(Kind: Integer);", [](int kind) {
        switch (kind) {
        case 0: throw EDivByZero("ignored");
        case 1: throw EMathError("ignored");
        case 2: throw EScriptException("custom");
        case 3: throw EConvertError("größe");
        case 4: throw std::out_of_range("plain");
        case 5: throw std::bad_alloc();
        default: throw kind;
        }
    });
    int reported = 0;
    host.exec.ErrorCallback = [&](const ScriptError&) { ++reported; };
    EXPECT_EQ(host.Run(R"(var i: Integer;
        begin
          for i := 0 to 6 do
            try
              try Throw(i) finally end;
            except Log(ExceptionToString(ExceptionType, ExceptionParam) + '|') end;
        end.)"),
              "");
    EXPECT_EQ(host.log,
              "divide by Zero|Math error|custom|Exception: größe|Exception: plain|Out Of Memory|"
              "Exception: |");
    EXPECT_EQ(reported, 7);
}

TEST(ScriptExec, EachRunStartsAfreshAndKeepsTheGlobals) {
    TestHost host;
    ASSERT_TRUE(host.Load(R"(var count: Integer;
        procedure Work;
        begin
          try
            if FileName = 'bad' then RaiseException(erCustomError, 'stop');
          finally Log('f') end;
          Log('w');
        end;
        begin
          count := count + 1;
          FilePath := FileName + IntToStr(count);
          Work;
        end.)"));
    const auto apply = [&](const QString& name) {
        SetVarFromWideString(host.exec.GetGlobalVar("filename"), name);
        const QString error = host.Run();
        EXPECT_EQ(host.exec.Status(), ScriptStatus::Loaded);
        return GetVarAsWideString(host.exec.GetGlobalVar("FilePath")) + error;
    };
    EXPECT_EQ(apply("ä"), "ä1");
    EXPECT_EQ(apply("bad"), "bad2stop");
    EXPECT_EQ(apply("c"), "c3");
    EXPECT_FALSE(host.exec.LastError());
    EXPECT_EQ(host.log, "fwffw");

    host.exec.CleanupAfterRun = true;
    EXPECT_EQ(apply("d"), "");
    host.exec.CleanupAfterRun = false;
    EXPECT_EQ(apply("e"), "e1");
    EXPECT_EQ(host.exec.GetGlobalVar("Missing"), nullptr);
}

TEST(ScriptExec, PauseResumesAndStopStartsOver) {
    TestHost host;
    host.Add("procedure Wait;", [&] { host.exec.Pause(); });
    ASSERT_TRUE(host.Load("begin Log('a'); try Wait; Log('b') finally Log('c') end; end."));
    EXPECT_TRUE(host.exec.Run());
    EXPECT_EQ(host.exec.Status(), ScriptStatus::Paused);
    EXPECT_TRUE(host.exec.Run());
    EXPECT_EQ(host.exec.Status(), ScriptStatus::Loaded);
    EXPECT_EQ(host.log, "abc");

    host.exec.Run();
    host.exec.Stop();
    host.exec.Run();
    EXPECT_EQ(host.log, "abcaa");
}

TEST(ScriptExec, TheLineCallbackCanEndAnEndlessLoop) {
    TestHost host;
    int steps = 0;
    host.exec.RunLineCallback = [&] {
        if (++steps == 100)
            host.exec.Stop();
    };
    EXPECT_EQ(host.Run("begin while True do ; end."), "");
    EXPECT_EQ(steps, 100);
}

TEST(ScriptExec, AHostRoutineMayClearTheProgramButNotRunItAgain) {
    TestHost host;
    host.Add("function Meddle(var Text: string): string;", [&](QByteArray& text) {
        EXPECT_FALSE(host.exec.Run());
        host.exec.Clear();
        return text += "x";
    });
    EXPECT_EQ(host.Run("var s: string; begin s := Meddle(s); Log('after'); end."), "");
    EXPECT_EQ(host.log, "");
    EXPECT_EQ(host.exec.Status(), ScriptStatus::NotLoaded);
    EXPECT_FALSE(host.exec.Run());
}

TEST(ScriptExec, RunProcPassesByReferenceAndLimitsItsNesting) {
    TestHost host;
    ErrorCode deepest{};
    host.Add("procedure Reenter;", [&] {
        if (!host.exec.RunProc({}, 2))
            deepest = host.exec.LastError().code;
    });
    ASSERT_TRUE(host.Load(R"(
        function Split(n: Integer; var rest: Integer): Integer;
        begin rest := 100 mod n; Result := 100 div n; end;
        procedure Again; begin Reenter; end;
        begin Again; end.)"));
    ASSERT_EQ(host.exec.GetProcByIndex(2)->ExportedName, "AGAIN");

    std::vector<Value> items(3);  // rest, n, the result
    EXPECT_FALSE(host.exec.RunProc(items, 1));
    EXPECT_EQ(host.exec.LastError().code, ErrorCode::DivideByZero);
    SetInt(items[1], 7);
    EXPECT_TRUE(host.exec.RunProc(items, 1));
    EXPECT_EQ(GetInt(items[0]), 2);
    EXPECT_EQ(GetInt(items[2]), 14);
    EXPECT_FALSE(host.exec.RunProc({}, 99));
    EXPECT_EQ(host.exec.LastError().code, ErrorCode::OutOfProcRange);

    EXPECT_EQ(host.Run(), "");
    EXPECT_EQ(deepest, ErrorCode::OutOfStackRange);
}

TEST(ScriptExec, NotificationVariablesAskTheHost) {
    TestHost host;
    host.onUses = [](TScriptCompiler& c) { c.AddVariableN("Remote", "!NotificationVariant"); };
    EXPECT_EQ(host.Run("begin Remote := Remote + 1; end."), "Could not call proc");

    host.exec.NotificationGetCallback = [](const QByteArray& name) {
        return Variant::FromInteger(name.size());
    };
    host.exec.NotificationSetCallback = [&](const QByteArray& name, const Variant& value) {
        host.log = name + "=" + value.ToAnsiString();
    };
    EXPECT_EQ(host.Run(), "");
    EXPECT_EQ(host.log, "Remote=7");
}

TEST(HostBinding, ConvertsEachKindOfParameterAndResult) {
    TestHost host;
    host.Add("function Words(const Text: WideString; Separator: WideChar): TStringsArray;",
             [](QStringView text, QChar separator) { return text.toString().split(separator); });
    host.Add("function Turn(var List: TStringsArray; out Bytes: string; var N: Word): Boolean;",
             [](QStringList& list, QByteArray& bytes, std::uint16_t& number) {
                 list.prepend(list.takeLast());
                 bytes = list.join("").toUtf8();
                 --number;
                 return true;
             });
    host.Add(
        "function Scale(N: Cardinal; Big: Int64; By: Double; On: Boolean): Int64;",
        [](std::uint32_t n, qint64 big, double by, bool on) { return on * qint64(by * n) + big; });
    EXPECT_EQ(host.Run(R"(var list, copied: TStringsArray; s: string; n: Word;
        begin
          list := Words('ä b c', ' ');
          copied := list;
          Check(Turn(list, s, n), 'a Boolean result');
          CheckEqual(s + list[0] + copied[0], 'cäbcä', 'an out string and a var array');
          CheckEqual(n, 65535, 'a var Word');
          CheckEqual(Scale(4000000000, 10000000000, 0.5, True), 12000000000, 'numbers');
        end.)"),
              "");
}

TEST(HostBinding, BindsTheNewestOfANameAndOnlyWithTheDeclaredSignature) {
    TestHost host;
    const QByteArray script = "var i: Integer; begin Bump(i); Log(IntToStr(i)); end.";
    host.Declare("procedure Bump(var N: Integer);");
    EXPECT_EQ(host.Run(script), "Cannot Import BUMP");
    host.exec.RegisterHostFunction("bump", [](int) {});
    EXPECT_EQ(host.Run(script), "Cannot Import BUMP");
    host.exec.RegisterHostFunction("bUmP", [](int& n) { n += 2; });
    EXPECT_EQ(host.Run(script), "");
    EXPECT_EQ(host.log, "2");
}

}  // namespace
}  // namespace quillix::script::test
