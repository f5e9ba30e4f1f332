#include <gtest/gtest.h>

#include "Compiling.h"
#include "support/Sandbox.h"

namespace quillix::script::test {
namespace {

// In a source, "`" marks the token at which the error is expected.
struct WrongScript {
    const char* source;
    const char* message;
};

void ExpectError(const QByteArray& marked, const char* message) {
    const QString before = QString::fromUtf8(marked.first(marked.indexOf('`')));
    const QString expected = QStringLiteral("[Error] (%1:%2): %3")
                                 .arg(before.count('\n') + 1)
                                 .arg(before.size() - before.lastIndexOf('\n'))
                                 .arg(message);
    TestCompiler compiler;
    EXPECT_EQ(compiler.Report(QByteArray(marked).replace("`", "")), expected)
        << marked.toStdString();
    QByteArray output;
    EXPECT_FALSE(compiler.GetOutput(output));
}

TEST(CompilerMessages, WrongPrograms) {
    const WrongScript scripts[] = {
        {"`", "Unexpected end of file"},
        {"begin\r\n  if True then `", "Unexpected end of file"},
        {"begin `{ open", "Comment error"},
        {"begin `'open\nend.", "String error"},
        {"begin `#65A end.", "Char error"},
        {"begin { é€ } `? end.", "Syntax error"},
        {"begin end`;", "period ('.') expected"},
        {"`x := 1", "'BEGIN' expected"},
        {"`end.", "'BEGIN' expected"},
        {"var i: Byte; `program p;", "'BEGIN' expected"},
        {"program `;", "Identifier expected"},
        {"program p `begin", "Semicolon (';') expected"},
        {"unit u; `begin end.", "begin is not allowed at this position"},
        {"unit u; interface var i: Byte; `implementation", "'BEGIN' expected"},
        {"unit u; interface procedure P; uses `Foo;", "Unit 'Foo' not found or contains errors"},
        {"uses System, `Foo; begin end.", "Unit 'Foo' not found or contains errors"},
        {"[`Mark()] procedure P;", "Unknown identifier 'Mark'"},

        {"const a = 1; `A = 2;", "Duplicate identifier 'A'"},
        {"const a `:= 1;", "is ('=') expected"},
        {"const a = `b; b = 1;", "Unknown identifier 'b'"},
        {"const a = `;", "Syntax error"},
        {"const a = (1`;", "Close round expected"},
        {"const a = -1.5`;", "Type mismatch"},
        {"const a = not True`;", "Type mismatch"},
        {"const a = 'a' < 'b'`;", "Type mismatch"},
        {"const a = 1 mod 0 + 2`;", "Divide by Zero"},
        {"const a = -1.5 + 1 div 0`;", "Type mismatch"},
        {"const a = 1 div 0 + `b;", "Unknown identifier 'b'"},
        {"const a = 1e4000 * 1e4000`;", "Math Error"},
        {"const a = `9223372036854775808;", "Syntax error"},
        {"const a = `$10000000000000000;", "Syntax error"},
        {"const a = `1e5000;", "Syntax error"},
        {"const a = 'x'`#65536;", "Char error"},
        {"const a = 'x' `'y';", "Syntax error"},

        {"type `Byte = Word;", "Duplicate identifier 'Byte'"},
        {"type T = `Foo;", "Unknown type 'Foo'"},
        {"type T = set `Char;", "'OF' expected"},
        {"type T = set of `Foo;", "Unknown identifier ''"},
        {"type T = set of `Word;", "Type mismatch"},
        {"type T = set of `LongBool;", "Type mismatch"},
        {"type T = (a, `Word);", "Duplicate identifier 'Word'"},
        {"type T = (a `b);", "Close round expected"},
        {"type T = array[1 `2]", "period ('.') expected"},
        {"type T = array[1..2`, 3]", "Close block(']') expected"},
        {"type T = array[0..-2`]", "Type mismatch"},
        {"type T = array[0..'ab'`]", "Type mismatch"},
        {"type T = array[1..536870912`]", "Type mismatch"},
        {"type T = array[0..4294967296`]", "Type mismatch"},
        {"type T = array[1..536870911] of Int64`;", "Type mismatch"},
        {"type T = record a, b: array[1..536870911] of Integer; end`;", "Type mismatch"},
        {"type T = record `end;", "Identifier expected"},
        {"type T = record a: Byte; `A: Word; end;", "Duplicate identifier 'A'"},
        {"type T = record a: Byte `end;", "Semicolon (';') expected"},
        {"type T = function(a: `Foo): Byte;", "Unknown identifier 'Foo'"},

        {"var a, `A: Byte;", "Duplicate identifier 'A'"},
        {"var `True: Byte;", "Duplicate identifier 'True'"},
        {"var a `Byte;", "colon (':') expected"},
        {"label a, `a;", "Duplicate identifier 'A'"},
        {"label a `b;", "comma (',') expected"},
        {"label a; begin end.`", "Label 'A' not set"},

        {"procedure P(a: Byte); var `a: Byte;", "Duplicate identifier 'a'"},
        {"procedure P(a: Byte; `p: Byte);", "Duplicate identifier 'p'"},
        {"procedure P(a: Byte`, b: Byte);", "Semicolon (';') expected"},
        {"procedure P; `const a = 1;", "'BEGIN' expected"},
        {"function F`;", "colon (':') expected"},
        {"procedure P; begin end; procedure `p;", "Duplicate identifier 'P'"},
        {"procedure P; begin `Result := 1 end;", "Unknown identifier 'RESULT'"},
        {"procedure P; external `5;", "String Expected"},
        {"procedure `Later; forward; begin end.", "Unsatisfied Forward LATER"},
        {"procedure P; forward; procedure P; `forward;", "'BEGIN' expected"},
        {"procedure P(a: Byte); forward; procedure P(var a: Byte); `begin end;",
         "Forward Parameter Mismatch"},
        {"procedure P(a: Byte); forward; procedure P(b: Byte); begin `b := 1 end;",
         "Unknown identifier 'b'"},
        {"procedure P(a: Byte); forward; procedure P(b: Byte); var `a: Byte;",
         "Duplicate identifier 'a'"},
        {"unit u; interface procedure P(a: Byte); implementation procedure P(b: Byte); "
         "begin `b := 1 end;",
         "Unknown identifier 'b'"},
    };
    for (const WrongScript& script : scripts)
        ExpectError(script.source, script.message);
}

TEST(CompilerMessages, WrongStatements) {
    const QByteArray declarations = R"(
        type TColor = (Red, Green); TRec = record x: Byte; end; TProc = procedure(a: Byte);
        const Five = 5;
        var i: Integer; big: Int64; s: string; w: WideString; c: Char; r: TRec; p: TProc;
            a: array of Byte; pair: array[1..2] of Byte; chars: set of Char; color: TColor;
            list: TVariantArray;
        label there;
        procedure Take(var n: Integer); begin end;
        procedure Fill(var bytes: array of Byte); begin end;
        begin )";
    const WrongScript scripts[] = {
        {"`Foo := 1", "Unknown identifier 'Foo'"},
        {"i `= 1", "Assignment expected"},
        {"`Five := 1", "Variable Expected"},
        {"Byte(i) `:= 1", "Internal error (20)"},
        {"`5", "Identifier expected"},
        {"if True then exit; `else", "Identifier expected"},
        {"`except", "'END' expected"},

        {"i := `)", "Syntax error"},
        {"i := 'a'`;", "Type mismatch"},
        {"i := 1.5`;", "Type mismatch"},
        {"c := 'é'`;", "Type mismatch"},
        {"s := 'é' + 1`;", "Type mismatch"},
        {"s := nil`;", "Type mismatch"},
        {"i := Take(i)`;", "Type mismatch"},
        {"i := -s`;", "Type mismatch"},
        {"i := not nil`;", "Type mismatch"},
        {"i := (1 div (2 - 2)) + i`;", "Divide by Zero"},
        {"i := Abs(1 div 0`) + 1", "Divide by Zero"},
        {"i := 1 div 0 + `Foo", "Unknown identifier 'Foo'"},
        {"if ('a' < 'b'`) or (i = 1) then", "Type mismatch"},
        {"if not 1.5 = 2 `then", "Type mismatch"},
        {"i := Integer('A'`)", "Type mismatch"},
        {"i := Integer(True) + i`;", "Type mismatch"},
        {"i := Ord `c", "open round ('(')expected"},
        {"i := Succ(s`)", "Type mismatch"},
        {"i := TRec`.x", "Class type expected"},
        {"if c in ['a'] `then", "Type mismatch"},
        {"chars := list + chars`;", "Type mismatch"},
        {"if color < Green `then", "Type mismatch"},
        {"if (p = nil) or (p <> p`) then", "Type mismatch"},
        {"if Assigned(i`) then", "Type mismatch"},
        {"chars := ['a', `c];", "Type mismatch"},
        {"chars := ['a' `1]", "Close block(']') expected"},
        {"pair := [1, 2, 3]`;", "Type mismatch"},
        {"p := @Take`;", "Type mismatch"},
        {"p := @`Sin", "Unknown identifier 'Sin'"},

        {"r.`y := 1", "Unknown identifier 'Y'"},
        {"i.`x := 1", "Semicolon (';') expected"},
        {"c := w`[1]", "Semicolon (';') expected"},
        {"a[c`] := 1", "Type mismatch"},
        {"s[1] := 65`;", "Type mismatch"},
        {"i`(1)", "Type mismatch"},
        {"Take(`1)", "Variable Expected"},
        {"Take(big)`;", "Type mismatch"},
        {"Fill(`pair)", "Type mismatch"},
        {"Take`;", "Invalid number of parameters"},
        {"Take(i, i)`;", "Invalid number of parameters"},
        {"Take(i `i)", "comma (',') expected"},
        {"Sin(s)`;", "Type mismatch"},

        {"if i `then", "Type mismatch"},
        {"if True `do", "'THEN' expected"},
        {"while True `then", "'DO' expected"},
        {"repeat `end", "Identifier expected"},
        {"for big `:= 1", "Type mismatch"},
        {"for `Take := 1", "Variable Expected"},
        {"for i := 1 `do", "'TO' expected"},
        {"for i := 1 to 'z' `do", "Type mismatch"},
        {"for i := 9 downto s `do", "Type mismatch"},
        {"for i := 1 to Take(i) do `;", "No result"},
        {"case i `do", "'OF' expected"},
        {"case i of 1`..2:", "colon (':') expected"},
        {"case i of 1, 'a'`:", "Type mismatch"},
        {"case s of 'ab', 1`:", "Type mismatch"},
        {"case color of Red, 1`:", "Type mismatch"},
        {"case i of 1: ; else i := 1; `i := 2", "'END' expected"},
        {"with i `do", "Class type expected"},
        {"try `end", "Identifier expected"},
        {"try finally except `finally", "'END' expected"},
        {"`break", "Not in a loop"},
        {"with r do `continue", "Not in a loop"},

        {"goto `Nowhere", "Unknown identifier 'Nowhere'"},
        {"there `;", "colon (':') expected"},
        {"while True do goto there`; there:", "Invalid jump"},
        {"there: case i of 1: goto there end`;", "Invalid jump"},
        {"goto there; repeat there: until True`;", "Invalid jump"},
        {"for i := 1 to 2 do there: ; goto there end.`", "Invalid jump"},
        {"goto there; with r do there: end.`", "Invalid jump"},
        {"try goto there except there: end end.`", "Invalid jump"},
    };
    for (const WrongScript& script : scripts)
        ExpectError(declarations + script.source, script.message);
}

TEST(CompilerMessages, SomeFaultsAreReportedTwice) {
    EXPECT_EQ(TestCompiler().Report("var a: array of Foo;"),
              "[Error] (1:17): Unknown type 'Foo'\n[Error] (1:17): Unknown identifier ''");
    EXPECT_EQ(TestCompiler().Report("procedure P; external 'P'; begin end."),
              "[Error] (1:28): Invalid External\n[Error] (1:28): ");
}

TEST(CompilerMessages, HintsAndWarningsDoNotFailTheCompile) {
    TestCompiler compiler;
    compiler.ModuleName = "Mine";
    const char* source =
        "var b, idle: Boolean;\n"
        "function F: Byte; var spare: Byte; begin end;\n"
        "begin\n"
        "b := True and b; b := b and True; b := b and False;\n"
        "b := False or b; b := b or False; b := True or b; b := True xor b\n"
        "b := (1 < 2) and b; b := b or not True\n"
        "end. ? what follows is not read";
    EXPECT_TRUE(compiler.Compile(source));
    EXPECT_EQ(compiler.Report(source),
              "[Hint] (2:23): Variable 'SPARE' never used\n"
              "[Hint] (2:10): Variable 'Result' never used\n"
              "[Warning] (4:11): \"True and\" is not needed\n"
              "[Warning] (4:23): \"and True\" is not needed\n"
              "[Warning] (4:40): Calculation always evaluates to False\n"
              "[Warning] (5:12): \"False or\" is not needed\n"
              "[Warning] (5:23): \"or False\" is not needed\n"
              "[Warning] (5:45): Calculation always evaluates to True\n"
              "[Hint] (1:5): Variable 'IDLE' never used");
}

TEST(CompilerMessages, DeepNestingIsAnErrorAndLongChainsAreNot) {
    const auto times = [](const char* text, int count = 100'000) {
        return QByteArray(text).repeated(count);
    };
    const QByteArray head = "var i: Integer; v: Variant; a: array of Integer; begin ";
    QByteArray types = "type T0 = Byte;";
    QByteArray doubled = "const c0 = 'ab';";
    for (int i = 0; i < 100; ++i) {
        types += QStringLiteral("T%1 = array of T%2;").arg(i + 1).arg(i).toLatin1();
        doubled += QStringLiteral("c%1 = c%2 + c%2;").arg(i + 1).arg(i).toLatin1();
    }

    for (const QByteArray& source : std::initializer_list<QByteArray>{
             head + "i := " + times("("), head + "i := " + times("-"), head + "i := " + times("a["),
             head + "v := " + times("["), head + "i := " + times("Abs("),
             head + "i := " + times("i + "), head + "v" + times(".x"), head + times("begin "),
             head + times("if True then "), head + times("try "), head + times("case i of 1: "),
             "const c = " + times("not "), "var r: " + times("record a: "), types}) {
        EXPECT_TRUE(TestCompiler().Report(source).endsWith("): Nesting is too deep"))
            << source.left(80).toStdString();
    }
    EXPECT_TRUE(TestCompiler().Report(doubled).endsWith("): Constant is too long"));

    TestCompiler().Container(head + "i := i" + times(" + i", 990) + " end.");
    TestCompiler().Container(head + "i := 1" + times(" + 1", 5000) + " end.");
    TestCompiler().Container(head + times("if i = 1 then i := 2 else ", 5000) + " end.");
}

}  // namespace
}  // namespace quillix::script::test
