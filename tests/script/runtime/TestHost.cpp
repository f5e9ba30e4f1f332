#include "TestHost.h"

#include <gtest/gtest.h>

#include <chrono>

#include <QRegularExpression>

#include "script/compiler/ScriptCompilerDates.h"
#include "script/compiler/ScriptCompilerDll.h"
#include "script/runtime/ScriptRuntimeDates.h"
#include "script/runtime/ScriptRuntimeDll.h"

namespace quillix::script::test {
namespace {

std::string Shown(const Variant& value) {
    return value.IsNull() ? "Null" : value.ToWideString().toStdString();
}

}  // namespace

TestHost::TestHost() {
    // Tests may run several times slower than a release: the count is what they meet.
    exec.SetTimeLimit(std::chrono::hours(1));
    RegisterDateTimeRuntime(exec);
    RegisterDllRuntime(exec);
    Add("procedure Log(const Text: string);", [this](const QByteArray& text) { log += text; });
    Add("procedure Check(Ok: Boolean; const What: string);", [this](bool ok, const QString& what) {
        ++checkCount_;
        EXPECT_TRUE(ok) << what.toStdString();
    });
    Add("procedure CheckEqual(const Actual, Expected: Variant; const What: string);",
        [this](const Variant& actual, const Variant& expected, const QString& what) {
            ++checkCount_;
            const bool same =
                actual.IsText() == expected.IsText() && CompareVariants(actual, expected) == 0;
            EXPECT_TRUE(same) << what.toStdString() << ": got <" << Shown(actual) << ">, not <"
                              << Shown(expected) << ">";
        });
}

QByteArray TestHost::Declare(const QByteArray& heading) {
    headings_.append(heading);
    return QRegularExpression(R"(^\w+ (\w+))").match(heading).captured(1).toUtf8();
}

bool TestHost::Load(const QByteArray& source) {
    TScriptCompiler compiler;
    compiler.OnExternalProc = DllExternalProcHandler;
    compiler.OnUses = [this](TScriptCompiler& c, const QByteArray&) {
        RegisterDateTimeLibraryCompile(c);
        c.AddVariableN("FilePath", "WideString");
        c.AddVariableN("FileName", "WideString");
        c.AddTypeS("TStringsArray", "array of WideString");
        if (onUses)
            onUses(c);
        for (const QByteArray& heading : headings_)
            c.AddHostFunction(heading);
        return true;
    };
    QByteArray container;
    if (!compiler.Compile(source) || !compiler.GetOutput(container)) {
        ADD_FAILURE()
            << compiler.GetMsg(compiler.GetMsgCount() - 1)->MessageToString().toStdString();
    }
    return exec.LoadProgram(container);
}

QString TestHost::Run() {
    return exec.Run() ? QString() : exec.LastError().Message();
}

QString TestHost::Run(const QByteArray& source) {
    return Load(source) ? Run() : exec.LastError().Message();
}

}  // namespace quillix::script::test
