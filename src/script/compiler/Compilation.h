#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QByteArrayList>

#include "script/compiler/CompilerMessage.h"
#include "script/compiler/CompilerSettings.h"
#include "script/compiler/scanner/TokenReader.h"
#include "script/compiler/symbols/SymbolTable.h"

namespace quillix::script {

// What the readers of one compile share, over the program and all its units.
struct Compilation {
    TScriptCompiler& compiler;  // for the hooks only
    CompilerSettings& settings;
    std::vector<TScriptCompilerMessage>& messages;
    QByteArray& debugOutput;
    SymbolTable symbols = {};
    QByteArrayList usedUnits = {};
    const TokenReader* tokens = nullptr;  // of the source being read

    // A symbol of the current unit.
    Symbol Declare(const QByteArray& name, const SourcePosition& position = {}) const;
    Symbol Declare(const Identifier& identifier) const;

    TScriptInternalProcedure& MainProc() const;

    // Adds an error at the current token of the source being read, without ending the compile.
    void NoteError(CompilerError code, const QByteArray& param);
    void HintUnused(const QByteArray& name, const SourcePosition& position);
    void NoteVariable(VariableKind kind, std::uint32_t number, std::uint32_t procNo, int pos);
    // Enters the statement whose code comes next in the debug information.
    void NoteStatement(const TScriptInternalProcedure& proc, SourcePosition position);
};

}  // namespace quillix::script
