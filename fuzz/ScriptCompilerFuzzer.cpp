// Any source gives a container or an error message, and nothing else.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <variant>

#include "script/compiler/ScriptCompiler.h"
#include "script/compiler/ScriptCompilerDates.h"
#include "script/compiler/ScriptCompilerDll.h"

using namespace quillix::script;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TScriptCompiler compiler;
    compiler.OnExternalProc = DllExternalProcHandler;
    compiler.OnUses = [](TScriptCompiler& c, const QByteArray& unit) {
        if (unit != "SYSTEM") {
            return false;
        }
        RegisterDateTimeLibraryCompile(c);
        c.AddVariableN("FileName", "WideString");
        c.AddVariableN("Watched", "!NotificationVariant");
        c.AddTypeS("TStringsArray", "array of WideString");
        c.AddHostFunction("procedure Check(Ok: Boolean; const What: string);");
        c.AddHostFunction("procedure CheckEqual(const A, B: Variant; const What: string);");
        c.AddHostFunction("procedure Log(Values: array of const);");
        c.AddMethod(c.FindInterface("IDispatch"), "function Next(var n: Byte): IDispatch;",
                    CallingConvention::StdCall);
        return true;
    };

    const bool compiled = compiler.Compile(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const bool hasError = std::ranges::any_of(compiler.Messages(), [](const auto& message) {
        return std::holds_alternative<CompilerError>(message.Code) &&
               !message.MessageToString().isEmpty();
    });
    QByteArray container;
    if (compiled == hasError || compiled != compiler.GetOutput(container)) {
        std::abort();
    }
    return 0;
}
