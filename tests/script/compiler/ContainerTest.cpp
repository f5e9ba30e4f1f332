#include <gtest/gtest.h>

#include <utility>

#include "Compiling.h"
#include "support/Sandbox.h"

namespace quillix::script::test {
namespace {

const QByteArray kNoAttributes = U32(0);

QByteArray StandardTypes() {
    QByteArray types;
    for (const char code : {13, 5, 16, 14, 24, 9, 8, 7, 17, 10, 5, 6, 4, 3, 2, 19, 20, 18, 5})
        types += code + kNoAttributes;
    return types + Hex("81") + Text("BOOLEAN") + kNoAttributes + Hex("01") + kNoAttributes;
}

TEST(Container, IsLaidDownByteForByte) {
    TestCompiler compiler([](TScriptCompiler& c) {
        c.AddVariableN("Name", "WideString");
        c.AddHostFunction("function Never: Byte;");
    });
    const QByteArray container = compiler.Container(R"(
        type TRec = record a: array[1..3] of Byte; b: array of Word; end;
        var r: TRec; chars: set of Char; p: procedure(var a: Byte; b: Word);
        function Twice(n: Integer; var s: string): Integer; var b: Byte;
        begin Result := n * 2 end;
        begin Name := IntToStr(7) end.)");

    const QByteArray main =
        Hex("0b 09000000"                           // the result
            "0b 0b000000"                           // the argument
            "00 00 02000060 01 0b000000 07000000"   // := 7
            "03 00 01000060  05 02000000  04 04"    // the call
            "00 00 00000000 00 01000060  04  09");  // Name := the result
    const QByteArray twice =
        Hex("0b 14000000"                             // b
            "00 00 ffffff5f 00 feffff5f"              // Result := n
            "01 02 00 ffffff5f 01 0b000000 02000000"  // Result *= 2
            "09");
    const auto records = [&](std::uint32_t codeOffset) -> QByteArray {
        return "QXBC" + U32(22) + U32(26) + U32(3) + U32(4) + U32(0) + U32(0) + StandardTypes() +
               Hex("16") + U32(20) + U32(3) + kNoAttributes +            // 21
               Hex("0c") + U32(13) + kNoAttributes +                     // 22
               Hex("0b") + U32(2) + U32(21) + U32(22) + kNoAttributes +  // 23
               Hex("17") + U32(256) + kNoAttributes +                    // 24
               Hex("15") + Text(Hex("000100")) + kNoAttributes +         // 25
               Hex("02") + U32(codeOffset) + U32(main.size()) + Text("!MAIN") + Text("-1") +
               Hex("02") + U32(codeOffset + main.size()) + U32(twice.size()) + Text("TWICE") +
               Text("11 @11 !9") + Hex("03 08") + "INTTOSTR" + Text(Hex("0100")) +  //
               U32(15) + Hex("01") + Text("NAME") + U32(23) + Hex("00") + U32(24) + Hex("00") +
               U32(25) + Hex("00");
    };
    EXPECT_EQ(container.toHex(' '), (records(records(0).size()) + main + twice).toHex(' '));
}

TEST(Container, OfAnEmptyProgramHoldsTheStandardTypesAndTheMainProcedure) {
    const QByteArray records = "QXBC" + U32(22) + U32(21) + U32(1) + U32(0) + U32(0) + U32(0) +
                               StandardTypes() + Hex("02");
    const QByteArray main = Text("!MAIN") + Text("-1");
    const QByteArray expected =
        records + U32(records.size() + 8 + main.size()) + U32(1) + main + Hex("09");
    EXPECT_EQ(TestCompiler().Container("begin end.").toHex(' '), expected.toHex(' '));
}

// The constant that the last instruction but one assigns: its type's number, then its bytes.
void ExpectConstant(const QByteArray& declarations, const QByteArray& expression,
                    const QByteArray& expected, const Registration& registration = {}) {
    const QByteArray container =
        TestCompiler(registration)
            .Container(declarations + " var v: Variant; begin v := " + expression + " end.");
    const QByteArray tail = Hex("01") + expected + Hex("09");
    EXPECT_EQ(container.right(tail.size()).toHex(' '), tail.toHex(' ')) << expression.toStdString();
}

TEST(Container, HoldsFoldedConstantsInTheirOwnTypes) {
    const std::pair<const char*, const char*> cases[] = {
        {"2147483647", "0b000000 ffffff7f"},
        {"2147483648", "0a000000 00000080"},
        {"4294967296", "08000000 0000000001000000"},
        {"-2147483648", "0b000000 00000080"},
        {"2147483647 + 1", "0b000000 00000080"},
        {"1 + 4294967296", "08000000 0100000001000000"},
        {"Byte(200) + 100", "14000000 2c"},
        {"ShortInt(-128) div -1", "0e000000 80"},
        {"$8000000000000000 div -1", "08000000 0000000000000080"},
        {"7 shl 33", "0b000000 0e000000"},
        {"Int64(1) shl 64", "08000000 0000000000000000"},
        {"SmallInt(-2) shr 1", "0c000000 ffff"},
        {"-1.5", "05000000 00000000000000c0ffbf"},
        {"1 / 3.0", "05000000 abaaaaaaaaaaaaaafd3f"},
        {"0.0", "05000000 00000000000000000000"},
        {"not (1 < 2.5)", "13000000 00"},
        {"''", "09000000 00000000"},
        {"#$41", "11000000 41"},
        {"'''' + #200", "09000000 02000000 27c8"},
        {"'é'", "10000000 e900"},
        {"'a' + #300", "0f000000 02000000 6100 2c01"},
    };
    for (const auto& [expression, bytes] : cases)
        ExpectConstant("", expression, Hex(bytes));
}

TEST(Container, HoldsAndFoldsTheHostsConstants) {
    const Registration constants = [](TScriptCompiler& c) {
        c.AddConstantN("Price", "Currency").Value.SetReal(1.5);
        c.AddConstantN("Half", "Single").Value.SetReal(0.5);
        c.AddConstantN("Two", "Double").Value.SetInt(2);
        c.AddConstantN("Title", "WideString").Value.SetString("é");
        c.AddTypeS("TDigit", "(d0, d1, d2)");
        c.AddTypeS("TDigits", "set of TDigit");
        c.AddConstantN("Low", "TDigits").Value.SetString(Hex("03"));
        c.AddConstantN("High", "TDigits").Value.SetString(Hex("06"));
    };
    const std::pair<const char*, const char*> cases[] = {
        {"Price * 3", "04000000 c8af000000000000"},
        {"Price = 1.50001", "13000000 01"},
        {"Half", "07000000 0000003f"},
        {"1 / Two", "06000000 000000000000e03f"},
        {"Title", "0f000000 01000000 e900"},
        {"Low + High", "16000000 07"},
        {"Low - High", "16000000 01"},
        {"Low * High <= Low", "13000000 01"},
        {"Low >= High", "13000000 00"},
        {"d2 in High", "13000000 01"},
        {"d0 in High", "13000000 00"},
    };
    for (const auto& [expression, bytes] : cases)
        ExpectConstant("", expression, Hex(bytes), constants);
}

TEST(Container, TakesAVariantArrayBesideASetAsItIs) {
    const QByteArray container = TestCompiler().Container(
        "var s: set of Byte; v: TVariantArray; b: Boolean;"
        "begin s := s + v; s := s - v; s := s * v; b := s = v; b := v <> s end.");
    const QByteArray main =
        Hex("01 00 00 00000000 00 01000000"              // s + v
            "01 01 00 00000000 00 01000000"              // s - v
            "01 02 00 00000000 00 01000000"              // s * v
            "0c 05 00 02000000 00 00000000 00 01000000"  // s = v
            "0c 04 00 02000000 00 01000000 00 00000000"  // v <> s
            "09");
    EXPECT_TRUE(container.endsWith(main)) << container.right(main.size()).toHex(' ').toStdString();
}

TEST(Container, GivesAnEnumerationRoomForItsLastMember) {
    QByteArray members = "m0";
    for (int i = 1; i < 256; ++i)
        members += ", m" + QByteArray::number(i);
    ExpectConstant("type T = (" + members + ");", "m255", U32(21) + Hex("ff"));
    ExpectConstant("type T = (" + members + ", m256);", "m256", U32(21) + Hex("0001"));
}

TEST(Container, DescribesLibraryImports) {
    const auto source = [](const char* external) -> QByteArray {
        return QByteArray("function F(var a: Byte; b: Word): Byte; external '") + external +
               "'; begin end.";
    };
    const std::pair<const char*, const char*> accepted[] = {
        {"Beep@lib", "lib|Beep||||"},
        {"Beep@\"lib\"", "lib|Beep||||"},
        {"a@b@lib StdCall", "lib|a@b|\3||"},
        {"f@\"my lib\" cdecl", "my lib|f|\2||"},
        {"f@lib pascal DelayLoad", "lib|f|\1\1|"},
    };
    for (const auto& [external, fields] : accepted) {
        const QByteArray import =
            "dll:" + QByteArray(fields).replace('|', '\0').chopped(1) + Hex("010100");
        EXPECT_TRUE(TestCompiler().Container(source(external)).contains(Hex("0300") + Text(import)))
            << external;
    }

    const std::pair<const char*, const char*> refused[] = {
        {"f@lib stdcall delayload now", "Invalid External"},
        {"f@lib fastcall", "Invalid Calling Convention"},
        {"f@\"my lib\"", "Invalid Calling Convention"},
    };
    for (const auto& [external, message] : refused) {
        TestCompiler compiler;
        EXPECT_FALSE(compiler.Compile(source(external)));
        EXPECT_EQ(compiler.GetMsg(0)->ShortMessage(), message);
    }
}

TEST(Container, ComesWithDebugInformation) {
    TestCompiler compiler;
    compiler.OnWriteLine = [](TScriptCompiler&, const QByteArray&, int pos) { return pos < 90; };
    compiler.OnTranslateLineInfo = [](TScriptCompiler&, SourcePosition& at, QByteArray& unit) {
        at.Row += 100;
        unit = "File";
    };
    compiler.Container(
        "var Glob: Byte; function Fn(Arg: Byte): Byte; var Loc: Byte;\n"
        "begin end; begin              end.");
    const QByteArray expected = "\2" + U32(1) + "Result\1Arg\1" + '\0' +                      //
                                "\3" + U32(1) + "Loc\1" + '\0' +                              //
                                "\4File\1" + U32(1) + U32(5) + U32(67) + U32(102) + U32(7) +  //
                                '\0' + "\1Fn\1" + '\0' + "\1Glob\1" + '\0';
    EXPECT_EQ(compiler.DebugOutput().toHex(' '), expected.toHex(' '));
}

}  // namespace
}  // namespace quillix::script::test
