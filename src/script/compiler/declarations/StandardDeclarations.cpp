#include "script/compiler/declarations/StandardDeclarations.h"

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>

#include "script/compiler/Compilation.h"
#include "script/compiler/ScriptCompiler.h"
#include "script/compiler/declarations/HostDeclarations.h"

namespace quillix::script {
namespace {

using enum BaseType;

constexpr std::array kTextAndNumberRoutines = {
    "function inttostr(i: Longint): string;",
    "function strtoint(s: string): Longint;",
    "function strtointdef(s: string; def: Longint): Longint;",
    "function copy(s: string; ifrom, icount: Longint): string;",
    "function pos(substr, s: string): Longint;",
    "procedure delete(var s: string; ifrom, icount: Longint);",
    "procedure insert(s: string; var s2: string; ipos: Longint);",
    "function StrGet(var S: string; I: Integer): Char;",
    "function StrGet2(S: string; I: Integer): Char;",
    "procedure StrSet(c: Char; I: Integer; var s: string);",
    "function AnsiUppercase(s: string): string;",
    "function AnsiLowercase(s: string): string;",
    "function Uppercase(s: string): string;",
    "function Lowercase(s: string): string;",
    "function Trim(s: string): string;",
    "function Length(s: string): Longint;",
    "procedure SetLength(var S: string; L: Longint);",
    "function Sin(e: Extended): Extended;",
    "function Cos(e: Extended): Extended;",
    "function Sqrt(e: Extended): Extended;",
    "function Round(e: Extended): Longint;",
    "function Trunc(e: Extended): Longint;",
    "function Int(e: Extended): Extended;",
    "function Pi: Extended;",
    "function Abs(e: Extended): Extended;",
    "function StrToFloat(s: string): Extended;",
    "function FloatToStr(e: Extended): string;",
    "function Padl(s: string; I: Longint): string;",
    "function Padr(s: string; I: Longint): string;",
    "function Padz(s: string; I: Longint): string;",
    "function Replicate(c: Char; I: Longint): string;",
    "function StringOfChar(c: Char; I: Longint): string;",
    "function StrToInt64(s: string): Int64;",
    "function Int64ToStr(i: Int64): string;",
};

// "const" in the place of a type takes any argument.
constexpr std::array kUntypedRoutines = {
    "function GetArrayLength(var arr: const): Integer;",
    "procedure SetArrayLength(var arr: const; count: Longint);",
    "function SizeOf(Data: const): Longint;",
};

constexpr std::array kVariantRoutines = {
    "function Unassigned: Variant;",
    "function VarIsEmpty(const V: Variant): Boolean;",
    "function Null: Variant;",
    "function VarIsNull(const V: Variant): Boolean;",
    "function VarType(const V: Variant): TVarType;",
};

constexpr std::array kExceptionRoutines = {
    "procedure RaiseLastException;",
    "procedure RaiseException(Ex: TExceptionKind; Param: string);",
    "function ExceptionType: TExceptionKind;",
    "function ExceptionParam: string;",
    "function ExceptionProc: Cardinal;",
    "function ExceptionPos: Cardinal;",
    "function ExceptionToString(er: TExceptionKind; Param: string): string;",
};

// In the order of the runtime's error codes.
constexpr char kExceptionKinds[] =
    "(ErNoError, erCannotImport, erInvalidType, ErInternalError, erInvalidHeader, erInvalidOpcode, "
    "erInvalidOpcodeParameter, erNoMainProc, erOutOfGlobalVarsRange, erOutOfProcRange, "
    "ErOutOfRange, erOutOfStackRange, ErTypeMismatch, erUnexpectedEof, erVersionError, "
    "ErDivideByZero, ErMathError, erCouldNotCallProc, erOutofRecordRange, erOutOfMemory, "
    "erException, erNullPointerException, erNullVariantError, erInterfaceNotSupported, "
    "erCustomError)";

struct VariantCode {
    const char* name;
    int value;
};

constexpr auto kVariantCodes = std::to_array<VariantCode>({
    {"varEmpty", 0},     {"varNull", 1},      {"varSmallInt", 2},    {"varInteger", 3},
    {"varSingle", 4},    {"varDouble", 5},    {"varCurrency", 6},    {"varDate", 7},
    {"varOleStr", 8},    {"varDispatch", 9},  {"varError", 10},      {"varBoolean", 11},
    {"varVariant", 12},  {"varUnknown", 13},  {"varShortInt", 16},   {"varByte", 17},
    {"varWord", 18},     {"varLongWord", 19}, {"varInt64", 20},      {"varStrArg", 72},
    {"varAny", 257},     {"varString", 256},  {"varTypeMask", 4095}, {"varArray", 8192},
    {"varByRef", 16384},
});

struct HiddenRoutine {
    const char* name;
    const char* heading;
};

constexpr auto kHiddenRoutines = std::to_array<HiddenRoutine>({
    {kAssignedProc, "function _(I: const): Boolean;"},
    {kNotificationSetProc, "procedure _(Name: string; v: Variant);"},
    {kNotificationGetProc, "function _(Name: string): Variant;"},
    {kWideLengthProc, "function _(s: WideString): Longint;"},
    {kWideCopyProc, "function _(s: WideString; ifrom, icount: Longint): WideString;"},
    {kWidePosProc, "function _(substr, s: WideString): Longint;"},
});

void AddRoutines(TScriptCompiler& compiler, std::span<const char* const> headings) {
    for (const char* heading : headings)
        compiler.AddHostFunction(heading);
}

void AddHiddenRoutine(Compilation& compilation, const HiddenRoutine& routine) {
    auto proc = MakeSymbol<TScriptRegProc>(compilation.Declare(routine.name));
    proc->Decl = ParseMethod(compilation, routine.heading, HostTypes::OpenArraysToo).decl;
    proc->ImportDecl = proc->Decl.GetImportDecl();
    compilation.symbols.RegProcs.Add(std::move(proc));
}

void DefineInterfaces(TScriptCompiler& compiler) {
    const auto add = [&compiler](TScriptInterface* parent, const char* guid, const char* name,
                                 int slotCount) -> TScriptInterface& {
        TScriptInterface& intf = compiler.AddInterface(parent, QUuid(guid), name);
        for (int i = 0; i < slotCount; ++i)
            intf.RegisterMethod();
        return intf;
    };
    constexpr char kUnknownGuid[] = "00000000-0000-0000-C000-000000000046";
    constexpr char kDispatchGuid[] = "00020400-0000-0000-C000-000000000046";
    constexpr int kUnknownSlots = 3;
    constexpr int kDispatchSlots = 4;

    TScriptInterface& unknown = add(nullptr, kUnknownGuid, "IUnknown", kUnknownSlots);
    add(nullptr, kUnknownGuid, "IInterface", kUnknownSlots);
    add(&unknown, kDispatchGuid, "IDispatch", kDispatchSlots).aType->ExportName = true;
    compiler.AddHostFunction(
        "function IDispatchInvoke(Self: IDispatch; PropertySet: Boolean; "
        "const Name: string; Par: array of Variant): Variant;");
}

}  // namespace

void DefineStandardTypes(TScriptCompiler& compiler, Compilation& compilation) {
    SymbolTable& symbols = compilation.symbols;
    compiler.AddType("Byte", Byte);
    symbols.BooleanType = &compiler.AddTypeS("Boolean", "(False, True)");
    symbols.BooleanType->ExportName = true;
    auto& longBool = *compiler.AddType("LongBool", Enum).As<TScriptEnumType>();
    longBool.HighValue = std::numeric_limits<std::int32_t>::max();
    longBool.Measure();
    compiler.AddType("Char", Char);
    compiler.AddType("WideChar", WideChar);
    compiler.AddType("WideString", WideString);
    compiler.AddType("ShortInt", ShortInt);
    compiler.AddType("Word", Word);
    compiler.AddType("SmallInt", SmallInt);
    compiler.AddType("LongInt", LongInt);
    symbols.UseType(&compiler.AddType("___Pointer", Pointer));
    compiler.AddType("LongWord", LongWord);
    compiler.AddTypeCopyN("Integer", "LongInt");
    compiler.AddTypeCopyN("Cardinal", "LongWord");
    compiler.AddType("string", String);
    compiler.AddType("Int64", Int64);
    compiler.AddType("Single", Single);
    compiler.AddType("Double", Double);
    compiler.AddType("Extended", Extended);
    compiler.AddType("Currency", Currency);
    compiler.AddType("PChar", PChar);
    compiler.AddType("Variant", Variant);
    compiler.AddType("!NotificationVariant", NotificationVariant);

    for (std::uint32_t i = symbols.Types.Count(); i > 0; --i)
        symbols.UseType(&symbols.Types[i - 1]);
    compiler.AddTypeS("TVariantArray", "array of Variant");
}

void DefineStandardProcedures(TScriptCompiler& compiler, Compilation& compilation) {
    for (const HiddenRoutine& routine : kHiddenRoutines)
        AddHiddenRoutine(compilation, routine);
    AddRoutines(compiler, kTextAndNumberRoutines);
    AddRoutines(compiler, kUntypedRoutines);

    compiler.AddTypeS("TVarType", "Word");
    for (const VariantCode& code : kVariantCodes)
        compiler.AddConstantN(code.name, "Word").Value.SetInt(code.value);
    AddRoutines(compiler, kVariantRoutines);

    compiler.AddTypeS("TExceptionKind", kExceptionKinds);
    AddRoutines(compiler, kExceptionRoutines);

    DefineInterfaces(compiler);
}

}  // namespace quillix::script
