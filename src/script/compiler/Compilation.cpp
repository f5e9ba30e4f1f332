#include "script/compiler/Compilation.h"

#include "script/common/ScriptUtils.h"
#include "script/compiler/container/DebugInfo.h"

namespace quillix::script {

Symbol Compilation::Declare(const QByteArray& name, const SourcePosition& position) const {
    return {FastUppercase(name), name, settings.ModuleName, position};
}

Symbol Compilation::Declare(const Identifier& identifier) const {
    return Declare(identifier.written, identifier.position);
}

TScriptInternalProcedure& Compilation::MainProc() const {
    return static_cast<TScriptInternalProcedure&>(symbols.Procs[0]);
}

void Compilation::NoteError(CompilerError code, const QByteArray& param) {
    messages.push_back(
        {code, param, settings.ModuleName, tokens ? tokens->Position() : SourcePosition()});
}

void Compilation::HintUnused(const QByteArray& name, const SourcePosition& position) {
    messages.push_back({CompilerHint::VariableNotUsed, name, {}, position});
}

void Compilation::NoteVariable(VariableKind kind, std::uint32_t number, std::uint32_t procNo,
                               int pos) {
    if (settings.OnUseVariable)
        settings.OnUseVariable(compiler, kind, number, procNo, pos);
}

void Compilation::NoteStatement(const TScriptInternalProcedure& proc, SourcePosition position) {
    QByteArray unit = settings.ModuleName;
    if (settings.OnWriteLine && !settings.OnWriteLine(compiler, unit, position.Pos))
        return;
    if (settings.OnTranslateLineInfo)
        settings.OnTranslateLineInfo(compiler, position, unit);
    debugOutput += DebugPosition(proc, unit, position);
}

}  // namespace quillix::script
