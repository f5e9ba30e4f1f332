#include "script/compiler/ScriptCompilerDates.h"

#include <array>

#include "script/compiler/ScriptCompiler.h"

namespace quillix::script {
namespace {

constexpr std::array kDateRoutines = {
    "function EncodeDate(Year, Month, Day: Word): TDateTime;",
    "function EncodeTime(Hour, Min, Sec, MSec: Word): TDateTime;",
    "function TryEncodeDate(Year, Month, Day: Word; var Date: TDateTime): Boolean;",
    "function TryEncodeTime(Hour, Min, Sec, MSec: Word; var Time: TDateTime): Boolean;",
    "procedure DecodeDate(const DateTime: TDateTime; var Year, Month, Day: Word);",
    "procedure DecodeTime(const DateTime: TDateTime; var Hour, Min, Sec, MSec: Word);",
    "function DayOfWeek(const DateTime: TDateTime): Word;",
    "function Date: TDateTime;",
    "function Time: TDateTime;",
    "function Now: TDateTime;",
    "function DateTimeToUnix(D: TDateTime): Int64;",
    "function UnixToDateTime(U: Int64): TDateTime;",
    "function DateToStr(D: TDateTime): string;",
    "function StrToDate(const s: string): TDateTime;",
    "function FormatDateTime(const fmt: string; D: TDateTime): string;",
};

}  // namespace

void RegisterDateTimeLibraryCompile(TScriptCompiler& compiler) {
    // The runtime knows the type by its name, and makes a date of it in a Variant.
    compiler.AddType("TDateTime", BaseType::Double).ExportName = true;
    for (const char* declaration : kDateRoutines)
        compiler.AddHostFunction(declaration);
}

}  // namespace quillix::script
