#include "engine/scripthost/ScriptHost.h"

#include "platform/Exception.h"
#include "script/compiler/ScriptCompiler.h"
#include "script/compiler/ScriptCompilerDates.h"
#include "script/compiler/ScriptCompilerDll.h"
#include "script/runtime/ScriptExec.h"
#include "script/runtime/ScriptRuntimeDates.h"
#include "script/runtime/ScriptRuntimeDll.h"

namespace quillix {

using namespace Qt::StringLiterals;

namespace {

QString FailureText(const script::TScriptCompiler& compiler) {
    QString text = u"Script:"_s;
    for (int i = 0; i < compiler.GetMsgCount(); ++i)
        text += u' ' + compiler.GetMsg(i)->MessageToString();
    if (compiler.GetMsgCount() == 0)
        text += u" Unknown error while Compiling!"_s;
    return text;
}

}  // namespace

ScriptHost::ScriptHost(Prompter& prompter, RandomGenerator& random)
    : functions_(MakeHostFunctions(prompter, random)) {}

QByteArray ScriptHost::Compile(const QByteArray& source) const {
    script::TScriptCompiler compiler;
    compiler.OnUses = [this](script::TScriptCompiler& asking, const QByteArray& unitName) {
        return CompileScriptUses(asking, unitName);
    };
    QByteArray bytecode;
    if (!compiler.Compile(source) || !compiler.GetOutput(bytecode))
        throw Exception(FailureText(compiler));
    return bytecode;
}

// Every program uses this unit without saying so, and there is no other.
bool ScriptHost::CompileScriptUses(script::TScriptCompiler& compiler,
                                   const QByteArray& unitName) const {
    if (unitName != "SYSTEM")
        return false;
    RegisterScriptFunctions(compiler);
    return true;
}

void ScriptHost::RegisterScriptFunctions(script::TScriptCompiler& compiler) const {
    script::RegisterDateTimeLibraryCompile(compiler);
    compiler.OnExternalProc = script::DllExternalProcHandler;
    compiler.AddVariableN(kFilePathVariable, "WideString");
    compiler.AddVariableN(kFileNameVariable, "WideString");
    compiler.AddTypeS("TStringsArray", "array of WideString");
    for (const HostFunction& function : functions_)
        compiler.AddHostFunction(function.declaration);
}

void ScriptHost::RegisterScriptFunctions(script::TScriptExec& exec) const {
    script::RegisterDateTimeRuntime(exec);
    script::RegisterDllRuntime(exec);
    for (const HostFunction& function : functions_)
        exec.AddHostFunction(function.Name(), function.routine);
}

}  // namespace quillix
