// Any source gives a container or an error message, and nothing else. A container is one that the
// runtime loads, and its code runs for a while without harm. The host's routines and library
// imports do nothing, so a script reaches nothing outside the runtime.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <variant>

#include "script/compiler/ScriptCompiler.h"
#include "script/compiler/ScriptCompilerDates.h"
#include "script/compiler/ScriptCompilerDll.h"
#include "script/runtime/ScriptExec.h"
#include "script/runtime/ScriptRuntimeDates.h"

using namespace quillix::script;

namespace {

constexpr auto kHostRoutines = std::to_array<const char*>({
    "procedure Check(Ok: Boolean; const What: string);",
    "procedure CheckEqual(const A, B: Variant; const What: string);",
    "procedure Log(Values: array of const);",
});

// A program may loop for ever, and a few instructions may fill much memory.
constexpr int kMaxSteps = 3000;
constexpr std::chrono::milliseconds kMaxTime{30};

void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

bool Compile(const QByteArray& source, QByteArray& container) {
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
        for (const char* heading : kHostRoutines) {
            c.AddHostFunction(heading);
        }
        c.AddMethod(c.FindInterface("IDispatch"), "function Next(var n: Byte): IDispatch;",
                    CallingConvention::StdCall);
        return true;
    };

    const bool compiled = compiler.Compile(source);
    const bool hasError = std::ranges::any_of(compiler.Messages(), [](const auto& message) {
        return std::holds_alternative<CompilerError>(message.Code) &&
               !message.MessageToString().isEmpty();
    });
    Require(compiled != hasError && compiled == compiler.GetOutput(container));
    return compiled;
}

void LoadAndRunBriefly(const QByteArray& container) {
    TScriptExec exec;
    RegisterDateTimeRuntime(exec);
    const HostRoutine idle = {[](HostCall&) {}};
    for (const char* name : {"Check", "CheckEqual", "Log", "Now", "Date", "Time"}) {
        exec.AddHostFunction(name, idle);
    }
    exec.AddImportHandler("dll", [&idle](const QByteArray&) { return idle.handler; });
    Require(exec.LoadProgram(container));

    const auto deadline = std::chrono::steady_clock::now() + kMaxTime;
    exec.RunLineCallback = [&, steps = 0]() mutable {
        if (++steps > kMaxSteps || std::chrono::steady_clock::now() > deadline) {
            exec.Stop();
        }
    };
    exec.Run();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray source(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QByteArray container;
    if (Compile(source, container)) {
        LoadAndRunBriefly(container);
    }
    return 0;
}
