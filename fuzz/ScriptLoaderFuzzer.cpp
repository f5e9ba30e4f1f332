// Any bytes give a loaded program or an error, and a loaded program runs without harm. Library
// imports are not registered, so the code reaches nothing outside the runtime. A program that
// ends by itself, step by step, ends in the same way with the interpreter's integer shortcut.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "script/runtime/ScriptExec.h"
#include "script/runtime/ScriptRuntimeDates.h"

using namespace quillix::script;

namespace {

// A program may loop for ever, and a few instructions may fill much memory.
constexpr int kMaxSteps = 3000;
constexpr std::chrono::milliseconds kMaxTime{30};

void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

bool Load(TScriptExec& exec, const QByteArray& container) {
    RegisterDateTimeRuntime(exec);
    for (const char* clock : {"Now", "Date", "Time"}) {
        exec.RegisterHostFunction(clock, [] { return 1.5; });  // two runs have to agree
    }
    return exec.LoadProgram(container);
}

// False when the program had to be stopped.
bool RunBriefly(TScriptExec& exec) {
    const auto deadline = std::chrono::steady_clock::now() + kMaxTime;
    bool stopped = false;
    exec.RunLineCallback = [&, steps = 0]() mutable {
        if (++steps > kMaxSteps || std::chrono::steady_clock::now() > deadline) {
            stopped = true;
            exec.Stop();
        }
    };
    Require(!exec.Run() || !exec.LastError());
    Require(exec.Status() == ScriptStatus::Loaded);
    return !stopped;
}

void RequireSameEndAtFullSpeed(const QByteArray& container, const ScriptError& expected) {
    TScriptExec exec;
    Require(Load(exec, container));
    exec.Run();
    const ScriptError& error = exec.LastError();
    Require(error.code == expected.code && error.text == expected.text &&
            error.proc == expected.proc && error.position == expected.position);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TScriptExec exec;
    const QByteArray container(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (!Load(exec, container)) {
        Require(exec.LastError() && exec.Status() == ScriptStatus::NotLoaded);
        return 0;
    }
    if (RunBriefly(exec)) {
        RequireSameEndAtFullSpeed(container, exec.LastError());
    }
    RunBriefly(exec);  // on what the first run left behind
    return 0;
}
