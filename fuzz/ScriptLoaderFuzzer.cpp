// Any bytes give a loaded program or an error, and a loaded program runs without harm. Library
// imports are not registered, so the code reaches nothing outside the runtime.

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

void RunBriefly(TScriptExec& exec) {
    const auto deadline = std::chrono::steady_clock::now() + kMaxTime;
    exec.RunLineCallback = [&exec, deadline, steps = 0]() mutable {
        if (++steps > kMaxSteps || std::chrono::steady_clock::now() > deadline) {
            exec.Stop();
        }
    };
    Require(!exec.Run() || !exec.LastError());
    Require(exec.Status() == ScriptStatus::Loaded);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TScriptExec exec;
    RegisterDateTimeRuntime(exec);
    const QByteArray container(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (!exec.LoadProgram(container)) {
        Require(exec.LastError() && exec.Status() == ScriptStatus::NotLoaded);
        return 0;
    }
    RunBriefly(exec);
    RunBriefly(exec);  // on what the first run left behind
    return 0;
}
