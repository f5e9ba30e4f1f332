// The compiler as the host sees it: registration, hooks and units.

#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include <QMap>

#include "Compiling.h"
#include "script/compiler/declarations/HostDeclarations.h"
#include "support/Sandbox.h"

namespace quillix::script::test {
namespace {

TEST(Registration, WorksOnlyDuringACompile) {
    TestCompiler compiler;
    compiler.Container("begin end.");
    EXPECT_EQ(compiler.FindType("Byte"), nullptr);
    try {
        compiler.AddHostFunction("procedure P;");
        ADD_FAILURE();
    } catch (const EScriptCompilerException& error) {
        EXPECT_EQ(error.Message(), "This function can only be called from within the OnUses event");
    }
}

TEST(Registration, AFaultBecomesTheCompilesError) {
    using C = TScriptCompiler;
    const std::pair<Registration, const char*> cases[] = {
        {[](C& c) { c.AddTypeS("T", "array of"); }, "Unable to register type T"},
        {[](C& c) { c.AddTypeCopyN("T", "Foo"); }, "Invalid Type"},
        {[](C& c) { c.AddConstantN("k", "Foo"); }, "Unable to register constant k"},
        {[](C& c) { c.AddVariableN("v", "Foo"); }, "Invalid type for variable v"},
        {[](C& c) { c.AddFunction("procedure Pp(a: array of Byte);"); },
         "Unable to register function Pp"},
        {[](C& c) { c.AddHostFunction("procedure P(a: array of Boolean);"); },
         "Unable to register function procedure P(a: array of Boolean);"},
        {[](C& c) { c.FindInterface("IFoo"); }, "Unknown interface: IFoo"},
    };
    for (const auto& [registration, message] : cases) {
        EXPECT_EQ(TestCompiler(registration).Report("begin end."),
                  QString("[Error] System(1:1): ") + message);
    }
}

TEST(Registration, AFaultInASetOrInBoundsIsNamedAsWell) {
    for (const char* type : {"array of set of Word", "array[2..0] of Byte"}) {
        EXPECT_EQ(TestCompiler([type](auto& c) { c.AddTypeS("T", type); }).Report("begin end."),
                  "[Error] System(1:1): Type mismatch\n"
                  "[Error] System(1:1): Unable to register type T");
    }
}

TEST(Registration, OnlyAClassHasAConstructor) {
    TScriptCompiler compiler;
    std::vector<TScriptCompilerMessage> messages;
    QByteArray debugOutput;
    Compilation compilation = {compiler, compiler, messages, debugOutput};
    TScriptType& type = compilation.symbols.AddType(compilation.Declare("TFoo"), BaseType::Class);

    const QByteArray text = "constructor Create(Owner: TFoo);";
    const HostHeading heading = ParseMethod(compilation, text, HostTypes::NamedOnly, "TFoo");
    EXPECT_TRUE(heading.valid && heading.isConstructor);
    EXPECT_EQ(heading.decl.Result, &type);
    EXPECT_FALSE(ParseMethod(compilation, text, HostTypes::NamedOnly).valid);
}

TEST(Registration, AnEmptyImportTakesTheNextNumber) {
    TestCompiler compiler([](TScriptCompiler& c) { EXPECT_EQ(c.AddExternalProc(), 1U); });
    EXPECT_TRUE(compiler.Container("begin end.").endsWith(Text("-1") + Hex("0100 09")));
}

TEST(Registration, DeclaresRoutinesOfEveryShape) {
    TestCompiler compiler([](TScriptCompiler& c) {
        c.AddHostFunction(
            "procedure Many(const a, b: Byte; out c: Word; d: array of Integer; "
            "e: array of const; var f: const);");
        c.AddHostFunction("function Pi(hides: string): Boolean;");
    });
    const QByteArray container = compiler.Container(
        "var w: Word; begin if Pi('') then Many(1, 2, w, [1], [w, 'x'], w) end.");
    EXPECT_TRUE(container.contains("\4MANY" + Text(Hex("00 000001000001"))));
    EXPECT_TRUE(container.contains(Hex("8c") + U32(11) + Text("!OPENARRAYOFS32")));
    EXPECT_TRUE(container.contains(Hex("8c") + U32(0) + Text("!OPENARRAYOFCONST")));
}

TEST(Registration, InterfacesAreCalledBySlotAndCastByImport) {
    TestCompiler compiler([](TScriptCompiler& c) {
        TScriptInterface& base = c.AddInterface(&c.FindInterface("IUnknown"), {}, "IBase");
        c.AddMethod(base, "function Size: Integer;", CallingConvention::StdCall);
        TScriptInterface& derived =
            c.AddInterface(&base, QUuid("01020304-0506-0708-090a-0b0c0d0e0f10"), "IDerived");
        c.AddMethod(derived, "procedure Fill(var n: Integer);", CallingConvention::Cdecl);
    });
    const QByteArray head = "var b: IBase; d: IDerived; i: Integer; begin ";
    const QByteArray container =
        compiler.Container(head +
                           "d.Fill(i); i := d.Size + b.Size; b := d; d := IDerived(b); "
                           "if b <> nil then b := nil end.");
    EXPECT_TRUE(container.contains(Hex("1a 04030201 0605 0807 090a0b0c0d0e0f10")));
    EXPECT_EQ(container.count(Text("intf:." + U32(3) + Hex("03 01"))), 1);
    EXPECT_EQ(container.count(Text("intf:." + U32(4) + Hex("02 0001"))), 1);
    EXPECT_EQ(container.count(Text("class:+")), 1);
    EXPECT_EQ(container.count(Text("class:-")), 1);

    EXPECT_TRUE(compiler.Report(head + "d := b end.").endsWith("Type mismatch"));
    EXPECT_TRUE(compiler.Report(head + "b.Fill(i) end.").endsWith("Unknown identifier 'Fill'"));
}

TEST(Registration, SpecialVariablesReachTheContainer) {
    TestCompiler compiler([](TScriptCompiler& c) {
        c.AddVariableN("Watched", "!NotificationVariant");
        c.AddVariableN("Shared", "Integer").SaveAsPointer = true;
    });
    const QByteArray container = compiler.Container("begin Watched := Watched + Shared end.");
    EXPECT_TRUE(container.contains("!NOTIFICATIONVARIANTGET"));
    EXPECT_TRUE(container.contains("!NOTIFICATIONVARIANTSET"));
    EXPECT_EQ(container.count(Text("Watched")), 2);
    EXPECT_TRUE(container.contains(U32(0) + Hex("01") + Text("SHARED")));
}

TEST(Registration, AttributesAreReadAppliedAndWritten) {
    QByteArrayList applied;
    TestCompiler compiler([&applied](TScriptCompiler& c) {
        TScriptAttributeType& mark = c.AddAttributeType("Mark");
        mark.Fields = {{c.FindType("Byte"), true}, {c.FindType("Integer")}, {c.FindType("string")}};
        mark.OnApplyToType = [&applied](auto&, TScriptType& type, auto&) { applied << type.Name; };
        mark.OnApplyToProc = [&applied](auto&, TScriptProcedure& proc,
                                        TScriptAttribute& attribute) {
            applied << proc.Name;
            return attribute.Values[1].GetInt() != 0;
        };
    });
    const QByteArray container = compiler.Container(
        "type [Mark(1, 'ab')] T = (a); [Mark(1 + 1, 'cd')] procedure P; "
        "begin end; var x: T; begin end.");
    const auto written = [](int number, const char* text) -> QByteArray {
        return U32(1) + Text("MARK") + U32(3) + U32(20) + '\0' + U32(11) + U32(number) + U32(9) +
               Text(text);
    };
    EXPECT_TRUE(container.contains(Hex("01") + written(1, "ab")));
    EXPECT_TRUE(container.contains(Text("P") + Text("-1") + written(2, "cd")));
    EXPECT_EQ(applied, (QByteArrayList{"T", "P"}));

    EXPECT_FALSE(compiler.Compile("[Mark(0, '')] procedure P; begin end; begin end."));
    EXPECT_EQ(compiler.Report("[Mark('ab', 1)]"), "[Error] (1:11): Type mismatch");
    EXPECT_EQ(compiler.Report("[Mark(1)]"), "[Error] (1:8): comma (',') expected");
}

TEST(Units, AreCompiledOnceFromWithinTheHook) {
    const QMap<QByteArray, QByteArray> sources = {
        {"A",
         "unit A; interface uses B; function F(k: TB): TB; implementation var n: TB; "
         "function F(by: TB): TB; begin Result := n + k end; end."},
        {"B", "unit B; type TB = Word; end."},
        {"BAD", "unit Bad;\nvar x: Foo; end."},
        {"MAIN", "program Main; begin end."},
    };
    QByteArrayList asked;
    TestCompiler compiler;
    compiler.OnUses = [&](TScriptCompiler& c, const QByteArray& unit) {
        asked << unit;
        return unit == "SYSTEM" || c.Compile(sources.value(unit));
    };

    EXPECT_EQ(compiler.Report("uses a, B, A; begin n := F(1) end."), "");
    EXPECT_EQ(asked, (QByteArrayList{"SYSTEM", "A", "B"}));
    EXPECT_EQ(compiler.Report("uses Bad; begin end."),
              "[Error] Bad(2:8): Unknown type 'Foo'\n"
              "[Error] (1:6): Unit 'Bad' not found or contains errors");
    EXPECT_TRUE(compiler.Report("uses Main; begin end.")
                    .startsWith("[Error] Main(1:1): program is not allowed at this position"));
}

TEST(Settings, DecideHowASourceMayBeginAndEnd) {
    TestCompiler compiler;
    EXPECT_TRUE(compiler.Container("unit U; end.").endsWith(Hex("09")));
    compiler.AllowUnit = false;
    EXPECT_FALSE(compiler.Compile("unit U; end."));
    compiler.AllowNoBegin = true;
    EXPECT_TRUE(compiler.Compile("const a = 1; end."));
    compiler.AllowNoEnd = true;
    EXPECT_TRUE(compiler.Compile("const a = 1;"));
    compiler.OnExternalProc = nullptr;
    EXPECT_EQ(compiler.Report("procedure P; external 'a@b';"),
              "[Error] (1:29): Semicolon (';') expected");
}

TEST(Hooks, SeeTheScriptAndCanRefuseItWithoutAMessage) {
    using enum VariableKind;
    using Use = std::tuple<VariableKind, std::uint32_t, std::uint32_t>;
    const QByteArray source =
        "var g: Byte; function F(a: Integer; var b: string): Byte; "
        "var l: Byte; begin Result := l + g + a end; begin end.";
    std::vector<Use> uses;
    QByteArrayList headings;
    int cleanups = 0;

    TestCompiler compiler;
    compiler.OnUseVariable = [&](auto&, VariableKind kind, auto number, auto procNo, int) {
        uses.emplace_back(kind, number, procNo);
    };
    compiler.OnExportCheck = [&](auto&, auto& proc, const QByteArray& heading) {
        headings << proc.Name + '=' + heading;
        return true;
    };
    compiler.OnBeforeCleanup = [&](TScriptCompiler& c) { cleanups += c.FindType("Byte") ? 1 : 0; };
    EXPECT_TRUE(compiler.Compile(source));
    EXPECT_EQ(uses, (std::vector<Use>{{Global, 0, kNone},
                                      {Parameter, 1, 1},
                                      {Parameter, 2, 1},
                                      {Local, 0, 1},
                                      {Parameter, 0, 1},
                                      {Local, 0, 1},
                                      {Global, 0, 1},
                                      {Parameter, 1, 1}}));
    EXPECT_EQ(headings, (QByteArrayList{"!MAIN=0", "F=BYTE @LONGINT !STRING"}));

    const auto refuse = [](auto&...) { return false; };
    const auto expectSilentFailure = [&] {
        EXPECT_FALSE(compiler.Compile(source));
        EXPECT_EQ(compiler.Report(source), "");
    };
    compiler.OnBeforeOutput = refuse;
    expectSilentFailure();
    compiler.OnBeforeOutput = nullptr;
    compiler.OnExportCheck = refuse;
    expectSilentFailure();
    compiler.OnExportCheck = nullptr;
    compiler.OnUses = refuse;
    expectSilentFailure();
    EXPECT_EQ(cleanups, 7);
}

}  // namespace
}  // namespace quillix::script::test
