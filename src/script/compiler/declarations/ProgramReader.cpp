#include "script/compiler/declarations/ProgramReader.h"

#include <exception>
#include <utility>
#include <vector>

#include <QScopedValueRollback>

#include "script/compiler/CompileFailure.h"
#include "script/compiler/declarations/ConstantReader.h"
#include "script/compiler/statements/StatementCompiler.h"

namespace quillix::script {

using enum Token;
using enum CompilerError;

UnitResult UseUnit(Compilation& compilation, const QByteArray& name) {
    if (compilation.usedUnits.contains(name))
        return UnitResult::Found;
    compilation.usedUnits.append(name);
    const CompilerSettings& settings = compilation.settings;
    try {
        const bool found = !settings.OnUses || settings.OnUses(compilation.compiler, name);
        return found ? UnitResult::Found : UnitResult::Missing;
    } catch (const std::exception& exception) {
        compilation.NoteError(Custom, exception.what());
        return UnitResult::Failed;
    }
}

ProgramReader::ProgramReader(Compilation& compilation, TokenReader& tokens)
    : compilation_(compilation),
      tokens_(tokens),
      declarations_(compilation, tokens),
      routines_(compilation, tokens) {}

void ProgramReader::ReadProgram() {
    ReadTopLevel();
    CheckWholeScript();
}

void ProgramReader::ReadUsedUnit() {
    isUsedUnit_ = true;
    ReadTopLevel();
}

void ProgramReader::ReadTopLevel() {
    while (ReadHeadingPart() || ReadDeclaration()) {
    }
    ReadEnding();
}

bool ProgramReader::ReadHeadingPart() {
    if (section_ == Section::Start && tokens_.At(tkProgram)) {
        if (isUsedUnit_)
            tokens_.Fail(NotAllowedHere, "program");
        ReadModuleName();
        section_ = Section::ProgramHeading;
    } else if (section_ == Section::Start && tokens_.At(tkUnit) &&
               compilation_.settings.AllowUnit) {
        ReadModuleName();
        section_ = Section::UnitHeading;
        isUnit_ = true;
    } else if (section_ == Section::UnitHeading && tokens_.Accept(tkInterface)) {
        section_ = Section::Interface;
    } else if (InInterface() && tokens_.Accept(tkImplementation)) {
        section_ = Section::Declarations;
    } else if (section_ <= Section::Interface && tokens_.At(tkUses)) {
        ProcessUses();
        section_ = InInterface() ? Section::InterfaceAfterUses : Section::Declarations;
    } else {
        return false;
    }
    return true;
}

// An interface part holds headings of routines only; any other declaration ends it.
bool ProgramReader::ReadDeclaration() {
    switch (tokens_.Kind()) {
    case tkProcedure:
    case tkFunction:
    case tkOpenBlock:
        routines_.ProcessFunction(InInterface(), ReadAttributes(tokens_, compilation_.symbols));
        if (InInterface())
            return true;
        break;
    case tkLabel: declarations_.ProcessLabel(compilation_.MainProc()); break;
    case tkVar: declarations_.ProcessVars(nullptr); break;
    case tkConst: declarations_.ProcessConsts(); break;
    case tkType:
        if (std::optional<TScriptAttributes> attributes = declarations_.ProcessType())
            routines_.ProcessFunction(false, *std::move(attributes));
        break;
    default: return false;
    }
    section_ = Section::Declarations;
    return true;
}

void ProgramReader::ReadEnding() {
    const CompilerSettings& settings = compilation_.settings;
    if (tokens_.At(tkBegin)) {
        ProcessMainBlock();
        return;
    }
    if (tokens_.At(tkEOF)) {
        if (!settings.AllowNoEnd)
            tokens_.Fail(UnexpectedEndOfFile);
    } else if ((isUnit_ || settings.AllowNoBegin) && tokens_.Accept(tkEnd)) {
        tokens_.ExpectLast(tkPeriod);
    } else {
        tokens_.Fail(BeginExpected);
    }
    if (!isUsedUnit_) {
        // Without a main block, a label of the program cannot have been placed.
        StatementCompiler(compilation_, tokens_, compilation_.MainProc()).CheckLabels();
    }
}

void ProgramReader::ReadModuleName() {
    tokens_.Next();
    tokens_.Expect(tkIdentifier);
    tokens_.Expect(tkSemiColon);
}

void ProgramReader::ProcessUses() {
    tokens_.Next();
    do {
        const Identifier unit = tokens_.RequireIdentifier();
        const UnitResult result = [&] {
            const QScopedValueRollback module(compilation_.settings.ModuleName, unit.written);
            return UseUnit(compilation_, unit.name);
        }();
        if (result == UnitResult::Missing)
            tokens_.Fail(UnitNotFound, unit.written);
        if (result == UnitResult::Failed)
            throw CompileFailure();
        tokens_.Next();
    } while (tokens_.Accept(tkComma));
    tokens_.Expect(tkSemiColon);
}

void ProgramReader::ProcessMainBlock() {
    if (isUnit_ || isUsedUnit_)
        tokens_.Fail(NotAllowedHere, "begin");
    TScriptInternalProcedure& main = compilation_.MainProc();
    main.DeclareUnit = compilation_.settings.ModuleName;
    main.DeclarePos = tokens_.Position();

    StatementCompiler statements(compilation_, tokens_, main);
    statements.ProcessBody();
    tokens_.ExpectLast(tkPeriod);
    statements.CheckLabels();
}

void ProgramReader::CheckWholeScript() {
    std::vector<const TScriptInternalProcedure*> routines;
    for (const auto& proc : compilation_.symbols.Procs) {
        if (const auto* routine = dynamic_cast<const TScriptInternalProcedure*>(proc.get())) {
            if (routine->Forwarded)
                throw CompileFailure(routine->DeclarePos, UnsatisfiedForward, routine->Name);
            routines.push_back(routine);
        }
    }
    if (const auto& check = compilation_.settings.OnExportCheck) {
        for (const TScriptInternalProcedure* routine : routines) {
            if (!check(compilation_.compiler, *routine, routine->Decl.GetDeclString()))
                throw CompileFailure();
        }
    }
    for (const auto& variable : compilation_.symbols.Vars) {
        if (!variable->Used)
            compilation_.HintUnused(variable->Name, variable->DeclarePos);
    }
}

bool ProgramReader::InInterface() const {
    return section_ == Section::Interface || section_ == Section::InterfaceAfterUses;
}

}  // namespace quillix::script
