#include <QProcess>

#include "Ratio.h"
#include "script/compiler/ScriptCompiler.h"
#include "script/runtime/ScriptExec.h"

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
