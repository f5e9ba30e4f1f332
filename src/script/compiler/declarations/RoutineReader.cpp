#include "script/compiler/declarations/RoutineReader.h"

#include <algorithm>
#include <utility>

#include "script/compiler/CompileFailure.h"
#include "script/compiler/container/DebugInfo.h"
#include "script/compiler/declarations/DeclarationReader.h"
#include "script/compiler/declarations/HeadingReader.h"
#include "script/compiler/declarations/StandardDeclarations.h"
#include "script/compiler/declarations/TypeReader.h"
#include "script/compiler/expressions/Literals.h"
#include "script/compiler/statements/StatementCompiler.h"

namespace quillix::script {

using enum Token;
using enum CompilerError;

void RoutineReader::ProcessFunction(bool alwaysForward, TScriptAttributes attributes) {
    const bool isFunction = tokens_.Accept(tkFunction);
    if (!isFunction && !tokens_.Accept(tkProcedure))
        tokens_.Fail(BeginExpected);
    const Identifier name = tokens_.RequireIdentifier();
    TScriptInternalProcedure* routine = FindForwarded(name.name);
    if (!routine && IsDuplicate(symbols_, name.name))
        tokens_.Fail(DuplicateIdentifier, name.name);
    tokens_.Next();
    const TScriptParametersDecl decl =
        ReadSignature(name, isFunction, routine ? routine->ProcNo : symbols_.Procs.Count());
    tokens_.Expect(tkSemiColon);

    if (!routine && tokens_.Accept(tkExternal)) {
        ApplyAttributes(ReadExternal(name, decl), std::move(attributes));
        return;
    }

    const bool forward = alwaysForward || tokens_.At(tkForward);
    if (!routine) {
        routine = &symbols_.NewProc(compilation_.Declare(name));
        routine->Decl = decl;
        ApplyAttributes(*routine, std::move(attributes));
    } else if (forward) {
        tokens_.Fail(BeginExpected);
    } else if (!decl.Same(routine->Decl)) {
        // Only the modes and the types have to agree: the body goes on by the names that
        // the forward heading gave its parameters.
        tokens_.Fail(ForwardParameterMismatch);
    }

    routine->Forwarded = forward;
    if (!forward) {
        ReadBody(*routine);
    } else if (!alwaysForward) {
        tokens_.Next();
        tokens_.Expect(tkSemiColon);
    }
}

TScriptInternalProcedure* RoutineReader::FindForwarded(const QByteArray& name) const {
    auto* routine = dynamic_cast<TScriptInternalProcedure*>(symbols_.Procs.First(name));
    return routine && routine->Forwarded ? routine : nullptr;
}

TScriptParametersDecl RoutineReader::ReadSignature(const Identifier& name, bool isFunction,
                                                   std::uint32_t procNo) {
    const auto readType = [this] {
        return symbols_.UseType(&TypeReader(compilation_, tokens_).ReadType());
    };
    const auto checkName = [&](const Identifier& param, const TScriptParametersDecl& earlier) {
        if (param.name == kResultName || param.name == name.name ||
            std::ranges::count(earlier.Params, param.name, &Symbol::Name) > 0)
            tokens_.Fail(DuplicateIdentifier, param.written);
        const auto number =
            static_cast<std::uint32_t>(earlier.Params.size()) + (isFunction ? 1 : 0);
        compilation_.NoteVariable(VariableKind::Parameter, number, procNo, param.position.Pos);
    };
    return ReadHeading(compilation_, tokens_, isFunction, {readType, readType, checkName});
}

TScriptProcedure& RoutineReader::ReadExternal(const Identifier& name,
                                              const TScriptParametersDecl& decl) {
    tokens_.Require(tkString);
    const QByteArray external = UnquotedText(tokens_);
    tokens_.Next();
    tokens_.Expect(tkSemiColon);

    const auto& hook = compilation_.settings.OnExternalProc;
    if (!hook)
        tokens_.Fail(SemicolonExpected);
    std::unique_ptr<TScriptRegProc> import = hook(compilation_.compiler, decl, name.name, external);
    if (!import)
        tokens_.Fail(Custom);
    return symbols_.Procs[symbols_.Import(symbols_.RegProcs.Add(std::move(import)))];
}

void RoutineReader::ReadBody(TScriptInternalProcedure& routine) {
    if (tokens_.Accept(tkExport))
        tokens_.Expect(tkSemiColon);
    DeclarationReader declarations(compilation_, tokens_);
    while (!tokens_.At(tkBegin)) {
        if (tokens_.At(tkVar)) {
            declarations.ProcessVars(&routine);
        } else if (tokens_.At(tkLabel)) {
            declarations.ProcessLabel(routine);
        } else {
            tokens_.Fail(BeginExpected);
        }
    }
    compilation_.debugOutput += DebugRoutine(routine);

    StatementCompiler statements(compilation_, tokens_, routine);
    statements.ProcessBody();
    tokens_.Expect(tkSemiColon);
    HintUnusedVariables(routine);
    statements.CheckLabels();
}

void RoutineReader::HintUnusedVariables(const TScriptInternalProcedure& routine) {
    for (const auto& local : routine.ProcVars) {
        if (!local->Used)
            compilation_.HintUnused(local->Name, local->DeclarePos);
    }
    if (routine.Decl.Result && !routine.ResultUsed)
        compilation_.HintUnused("Result", routine.DeclarePos);
}

void RoutineReader::ApplyAttributes(TScriptProcedure& routine, TScriptAttributes attributes) {
    routine.Attributes = std::move(attributes);
    for (TScriptAttribute& attribute : routine.Attributes) {
        const auto& hook = attribute.AType->OnApplyToProc;
        if (hook && !hook(compilation_.compiler, routine, attribute))
            throw CompileFailure();
    }
}

}  // namespace quillix::script
