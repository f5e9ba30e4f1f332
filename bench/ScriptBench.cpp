#include <chrono>
#include <iterator>
#include <limits>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "Ratio.h"
#include "engine/Prompter.h"
#include "engine/scripthost/ScriptHost.h"
#include "script/compiler/ScriptCompiler.h"
#include "script/runtime/ScriptExec.h"
#include "utilities/RandomGenerator.h"

namespace quillix::bench {
namespace {

constexpr char kScript[] = R"(
var i, n: Integer;
begin
  n := 0;
  for i := 1 to 10000000 do
    if i mod 3 = 0 then n := (n + i) mod 65521;
  Answer := IntToStr(n);
end.)";

// It times itself, so that starting the interpreter does not count.
constexpr char kReference[] = R"(
import time
def loop():
    n = 0
    for i in range(1, 10000001):
        if i % 3 == 0:
            n = (n + i) % 65521
    return n
start = time.perf_counter()
answer = loop()
print(answer, time.perf_counter() - start))";

QByteArray Compiled() {
    script::TScriptCompiler compiler;
    compiler.OnUses = [](script::TScriptCompiler& c, const QByteArray&) {
        c.AddVariableN("Answer", "string");
        return true;
    };
    QByteArray container;
    compiler.Compile(kScript);
    compiler.GetOutput(container);
    return container;
}

void script_loop(benchmark::State& state) {
    script::TScriptExec exec;
    exec.LoadProgram(Compiled());
    const auto ours = [&] { return SecondsOf([&] { exec.Run(); }); };
    const auto reference = [&] {
        QProcess python;
        python.start("python3", {"-c", kReference});
        python.waitForFinished(-1);
        const QStringList words = QString(python.readAllStandardOutput()).split(' ');
        if (words.size() != 2 || words[0] != GetVarAsWideString(exec.GetGlobalVar("Answer"))) {
            state.SkipWithError("python3 is missing, or the two answers differ");
        }
        return words.back().toDouble();
    };
    ReportRatio(state, ours, reference);
}

RATIO_BENCHMARK(script_loop, 5);

}  // namespace
}  // namespace quillix::bench

namespace quillix::bench {
namespace {

// What a unit of work takes, bought in each of the ways that the count prices: each loop spends
// most of its work on one kind, and reports the nanoseconds that a unit of its work took. The
// prices are right when these stay near each other, and near the instructions'.
struct PricedKind {
    const char* name;
    const char* body;  // the statements of a loop `for r := 1 to Rounds do`
    int rounds;
};

constexpr PricedKind kPricedKinds[] = {
    {"instructions_integer", "n := n + r", 10'000'000},
    {"instructions_text", "if s[r mod 1000 + 1] = #10 then n := n + 1", 3'000'000},
    {"text_append", "a := a + 'x'; if r mod 100000 = 0 then a := ''", 10'000'000},
    {"text_prepend", "a := 'x' + a; if r mod 10000 = 0 then a := ''", 100'000},
    {"text_copy", "a := Copy(s, 1, 1000)", 1'000'000},
    {"text_compare", "if s = t then n := n + 1", 1'000'000},
    {"text_compare_kinds", "if s = w then n := n + 1", 300'000},
    {"text_search", "n := Pos('y', s)", 1'000'000},
    {"text_convert", "a := UTF8Encode(w)", 300'000},
    {"text_upper", "w2 := WideUpperCase(w)", 300'000},
    {"text_replace", "w2 := WideReplaceStr(w, 'x', 'yy')", 30'000},
    {"text_compare_locale", "n := WideCompareText(w, w)", 30'000},
    {"text_compare_cyrillic", "n := WideCompareText(c, c)", 30'000},
    {"text_parse", "d := StrToFloat(Digits)", 100'000},
    {"text_format", "a := FormatDateTime(s, 0.5)", 10'000},
    {"path_relative", "w2 := WideExtractRelativePath(p, p + 'x')", 100'000},
    {"routine_call", "a := IntToStr(r)", 3'000'000},
    {"real", "d := d * 0.5 + 1", 10'000'000},
    {"variant", "v := v + 1", 3'000'000},
    {"element_copy", "one := two", 10'000},
    {"element_made", "SetArrayLength(list, 0); SetArrayLength(list, 1000)", 30'000},
    {"library_call", "n := getpid", 300'000},
    {"library_values", "Take(list)", 3'000},
    {"text_search_long", "n := Pos(Long, s)", 100'000},
    {"error", "try n := StrToInt(a) except end", 30'000},
    {"file_query", "if WideFileExists(FilePath) then n := n + 1", 300'000},
    {"file_open", "a := FileReadContent(FilePath)", 30'000},
    {"file_lines", "n := FileCountLines(Big)", 100},
    {"folder_scan", "SetArrayLength(f, 0); WideScanDir(Folder, f, False, True, '*')", 300},
    {"folder_scan_skipping", "WideScanDir(Folder, f, False, True, '*.none')", 300},
    {"file_change", "FileWriteContent(FilePath + '.out', 'x')", 3'000},
    {"program_start", "ExecuteProgram('true', False)", 300},
    {"text_upper_ansi", "a := AnsiUppercase(s)", 200'000},
    {"text_upper_fast", "a := Uppercase(s)", 300'000},
    {"text_trim", "a := Trim(bl)", 300'000},
    {"text_trim_wide", "w2 := WideTrim(wbl)", 300'000},
    {"text_pad", "a := PadL('x', 1000)", 1'000'000},
    {"text_decode", "w2 := UTF8Decode(s)", 300'000},
    {"text_same_cyrillic", "if WideSameText(c, c) then n := n + 1", 30'000},
    {"text_parse_integer", "n := StrToIntDef(lg, 0)", 300'000},
    {"number_text", "a := FloatToStr(d); d := d + 1", 300'000},
    {"date_text", "a := DateToStr(d)", 300'000},
    {"date_format", "a := FormatDateTime('d/d/d/d/d/d/d/d/d/d', 0.5)", 300'000},
    {"split_many", "f := WideSplitString(sp, ',')", 10'000},
    {"split_none", "f := WideSplitString(w, 'abba')", 100'000},
    {"array_length", "WideArraySetLength(f2, 1000); WideArraySetLength(f2, 0)", 30'000},
    {"array_copy", "f2 := f3; f2[0] := 'x'", 30'000},
    {"error_text",
     "try RaiseException(erCustomError, lm) except a := ExceptionToString(ExceptionType, "
     "ExceptionParam) end",
     3'000},
    {"path_change_ext", "w2 := WideChangeFileExt(w, '.x')", 300'000},
    {"text_search_found", "n := Pos('y', fy)", 3'000'000},
    {"text_delete_front", "Delete(dl, 1, 1); dl := dl + 'x'", 3'000'000},
    {"text_insert_front", "WideInsert('x', w2, 1); if r mod 100000 = 0 then w2 := ''", 3'000'000},
    {"path_parts",
     "w2 := WideExtractFileName(pw) + WideExtractFileExt(pw) + WideExtractFilePath(pw)", 100'000},
    {"program_output", "n := ExecConsoleApp('head -c 4000000 /dev/zero', a)", 50},
    {"program_output_long", "n := ExecConsoleApp('head -c 100000000 /dev/zero', a)", 4},
    {"program_words", "n := ExecuteProgram('true' + cw, False)", 20},
    // Values converted from one type or kind of text to another, as an assignment or comparison
    // does it, and the built-ins that read or write texts of their own.
    {"variant_to_real", "d := vz", 100'000},
    {"variant_to_integer", "n := vz", 100'000},
    {"variant_to_int64", "i64 := vz", 100'000},
    {"variant_to_currency", "cu := vz", 100'000},
    {"variant_to_text_kind", "a := vc", 300'000},
    {"variant_compare_number", "if vz = 1 then n := n + 1", 100'000},
    {"text_narrow", "a := c", 300'000},
    {"text_widen", "w2 := cs", 300'000},
    {"text_compare_kinds_cyrillic", "if cs = c then n := n + 1", 300'000},
    {"text_of_char", "a := StringOfChar('x', 1000)", 1'000'000},
    {"text_lower_ansi", "a := AnsiLowercase(cs)", 300'000},
    {"text_copy_ansi_cyrillic", "a := Copy(cs, 1, 1000)", 1'000'000},
    {"date_parse", "d := StrToDate(dt)", 100'000},
    {"text_to_integer_parameter", "n := StrToInt(vz)", 300'000},
    {"wide_text_pos_found", "n := WideTextPos('y', w)", 300'000},
    {"wide_copy", "w2 := WideCopy(w, 1, 1000)", 1'000'000},
    {"wide_length_kind", "n := WideLength(cs)", 300'000},
    {"split_long_delimiter", "f := WideSplitString(w, ld)", 10'000},
    {"variant_real_to_text", "a := vr", 1'000'000},
    {"variant_date_to_text", "a := vt", 1'000'000},
    {"variant_digits_to_real", "try d := vf except end", 30'000},
    {"date_parse_short", "d := StrToDate(ds)", 100'000},
    {"text_collate_case_cyrillic", "n := WideCompareStr(c, cup)", 30'000},
    // Single calls on short values, where the call is most of the work.
    {"short_collate", "n := WideCompareText('abc', 'abd')", 300'000},
    {"short_collate_str", "n := WideCompareStr('abc', 'abd')", 300'000},
    {"short_char_class", "if IsWideCharAlpha(WideGetChar(w, r mod 1000 + 1)) then n := n + 1",
     1'000'000},
    {"short_upper", "w2 := WideUpperCase('abc')", 1'000'000},
    {"short_upper_ansi", "a := AnsiUppercase('abc')", 1'000'000},
    {"short_relative", "w2 := WideExtractRelativePath('/a/b/c', '/a/d/e')", 300'000},
    {"short_split", "f := WideSplitString('a,b,c', ',')", 300'000},
    {"short_float", "d := StrToFloat('1.5')", 1'000'000},
    {"short_format", "a := FormatDateTime('yyyy-mm-dd hh:nn:ss', d)", 300'000},
    {"short_now", "d := Now", 1'000'000},
    {"short_encode", "d := EncodeDate(2020, 1, 1)", 1'000'000},
    {"short_random", "n := RandomRange(1, 100)", 1'000'000},
    {"short_divmod", "DivMod(r mod 60000, 7, wq, wr)", 1'000'000},
    {"short_change_ext", "w2 := WideChangeFileExt('/a/b.txt', '.x')", 1'000'000},
    {"short_same_text", "if WideSameText('abc', 'ABC') then n := n + 1", 1'000'000},
    {"short_text_pos", "n := WideTextPos('b', 'abc')", 1'000'000},
    {"short_replace", "w2 := WideReplaceText('abc', 'B', 'x')", 1'000'000},
    {"short_trim", "w2 := WideTrim(' a ')", 1'000'000},
    {"short_int_parse", "n := StrToInt('12345')", 1'000'000},
    {"short_variant_text", "v := 'a'; v := v + 'b'", 1'000'000},
    {"short_utf8", "a := UTF8Encode('abc')", 1'000'000},
    {"short_to_ansi", "a := WideToAnsi('abc')", 1'000'000},
    {"short_ansi_to_wide", "w2 := AnsiToWide('abc')", 1'000'000},
    {"file_lines_short", "n := FileCountLines(Short)", 20},
    {"file_line_first", "a := FileReadLine(Big, 1)", 30'000},
    {"file_line_late", "a := FileReadLine(Big, 90000)", 100},
    {"mask_steps", "WideScanDir(LongNames, f, False, True, Slow)", 30},
    {"mask_made", "WideScanDir(Empty, f, False, True, LongMask)", 300},
    {"mask_set_made", "WideScanDir(Empty, f, False, True, LongSet)", 300},
    {"mask_exists", "b := WideFileExists(LongNames + '/' + Slow)", 30},
    {"file_copy_across", "WideRenameFile(Big, Away); WideRenameFile(Away, Big)", 50},
    {"folders_forced", "WideForceDirectories(Empty + '/' + IntToStr(r) + '/a/a/a/a/a/a/a/a/a')",
     300},
    {"file_write_long", "FileWriteContent(FilePath + '.out', lm)", 3'000},
    {"folder_search", "w2 := WideFileSearch('missing', Folders)", 5'000},
};

void script_work_units(benchmark::State& state) {
    const PricedKind& kind = kPricedKinds[state.range(0)];
    state.SetLabel(kind.name);
    QTemporaryDir folder;
    const QString file = folder.filePath("a.txt");
    const QString big = folder.filePath("big.txt");
    const QString many = folder.filePath("many");
    QDir().mkpath(many);
    const QString empty = folder.filePath("empty");
    QDir().mkpath(empty);
    const QString longNames = folder.filePath("long");
    QDir().mkpath(longNames);
    for (int i = 0; i < 100; ++i)
        QFile(longNames + '/' + QString(200, 'x') + QString::number(i)).open(QIODevice::WriteOnly);
    const QString shortLines = folder.filePath("short.txt");
    // Another file system, for a move that copies.
    QTemporaryDir away(QDir::tempPath() == "/dev/shm" ? "/tmp/away" : "/dev/shm/away");
    for (int i = 0; i < 1000; ++i)
        QFile(many + '/' + QString::number(i)).open(QIODevice::WriteOnly);
    {
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write("a\nb\n");
        QFile lines(big);
        lines.open(QIODevice::WriteOnly);
        for (int i = 0; i < 100'000; ++i)
            lines.write("a line of some length\n");
        QFile shortFile(shortLines);
        shortFile.open(QIODevice::WriteOnly);
        shortFile.write(QByteArray("a\n").repeated(1'000'000));
    }
    const QByteArray source = R"(
        function getpid: Integer; external 'getpid@libc.so.6';
        type TTexts = array of string;
        procedure Take(var texts: TTexts); external 'getpid@libc.so.6';
        type TRecord = record parts: array[0..9999] of Integer; end;
        var r, n: Integer; s, t, a: string; w, w2, c, p: WideString; d: Double; v: Variant;
            b: Boolean; LongSet, LongMask, Stars, Slow, Folders: WideString;
            one, two: TRecord; list: array of string; f, f2, f3: TStringsArray;
            lg, bl, lm, fy, dl, cw: string; sp, wbl, pw: WideString;
            vz, vc, vr, vt, vf: Variant; cs, dt, ds: string; cup: WideString; wq, wr: Word; cu: Currency; i64: Int64; ld: WideString;
        const Big = ')" + big.toUtf8() +
                              R"('; Folder = ')" + many.toUtf8() + R"(';
            Short = ')" + shortLines.toUtf8() +
                              R"('; Empty = ')" + empty.toUtf8() + R"(';
            LongNames = ')" + longNames.toUtf8() +
                              R"(';
            Away = ')" + away.filePath("big.txt").toUtf8() +
                              R"(';
            Long = 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxy';
            Digits = '1234567890123456789012345678901234567890123456789012345678901234567890';
        begin
          v := 0; s := Replicate('x', 1000); t := Replicate('x', 1000); w := s;
          SetArrayLength(list, 1000); for r := 0 to 999 do list[r] := 'abc';
          c := UTF8Decode('жжжжжжжжжж'); for r := 1 to 6 do c := c + c;
          for r := 1 to 100 do p := p + '/folder';
          lg := Replicate('1', 1000); bl := Replicate(' ', 500) + 'x' + Replicate(' ', 500);
          wbl := bl; lm := Replicate('x', 100000); WideArraySetLength(f3, 1000);
          fy := Replicate('x', 100000); fy[20] := 'y'; dl := Replicate('x', 100000);
          for r := 1 to 500 do begin sp := sp + 'a,'; pw := pw + 'a/'; end;
          for r := 1 to 50000 do cw := cw + ' a';
          vz := Replicate('0', 999) + '1'; vc := c; cs := c; dt := Replicate('0', 990) + DateToStr(40000);
          ld := 'b' + Copy(s, 1, 100);
          vr := 1 / 3; vt := Now; vf := Replicate('1', 1000);
          ds := DateToStr(40000); cup := WideUpperCase(c);
          LongSet := '[' + Replicate('x', 100000) + ']'; LongMask := Replicate('?', 100000);
          Stars := Replicate('*', 10000) + 'y'; Slow := '*' + Replicate('x', 150) + 'y';
          for r := 1 to 100 do Folders := Folders + Folder + ';';
          for r := 1 to )" + QByteArray::number(kind.rounds) +
                              " do begin " + kind.body + "; end; end.";
    SilentPrompter prompter;
    RandomGenerator random;
    const ScriptHost host(prompter, random);
    script::TScriptExec exec;
    host.RegisterScriptFunctions(exec);
    exec.SetTimeLimit(std::chrono::hours(1));
    exec.SetProgramLimit(std::numeric_limits<int>::max());
    if (!exec.LoadProgram(host.Compile(source))) {
        state.SkipWithError("the script does not load");
        return;
    }
    script::SetVarFromWideString(exec.GetGlobalVar(kFilePathVariable), file);
    double seconds = 0;
    for ([[maybe_unused]] auto round : state) {
        seconds = SecondsOf([&] { exec.Run(); });
        state.SetIterationTime(seconds);
    }
    if (exec.LastError())
        state.SkipWithError(exec.LastError().Message().toStdString().c_str());
    state.counters["units"] = static_cast<double>(exec.WorkSpent());
    state.counters["ns_per_unit"] = seconds * 1e9 / static_cast<double>(exec.WorkSpent());
}

BENCHMARK(script_work_units)
    ->DenseRange(0, std::size(kPricedKinds) - 1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillix::bench
