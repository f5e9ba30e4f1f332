#pragma once

#include <optional>

#include "script/compiler/Compilation.h"
#include "script/compiler/declarations/TypeReader.h"
#include "script/compiler/scanner/TokenReader.h"

namespace quillix::script {

// Reads the const, type, var and label sections. Each starts at its keyword.
class DeclarationReader {
public:
    DeclarationReader(Compilation& compilation, TokenReader& tokens);

    void ProcessConsts();
    // An attribute may turn out to belong to a routine. That ends the section, and it is returned.
    std::optional<TScriptAttributes> ProcessType();
    // Without a routine the variables are global.
    void ProcessVars(TScriptInternalProcedure* routine);
    void ProcessLabel(TScriptInternalProcedure& routine);

private:
    void ProcessVarGroup(TScriptInternalProcedure* routine);
    bool IsVarDuplicate(const QByteArray& name, const TScriptInternalProcedure* routine) const;

    Compilation& compilation_;
    SymbolTable& symbols_;
    TokenReader& tokens_;
    TypeReader types_;
};

// Whether a type, a routine, a global variable or a constant has the name, or it is "RESULT".
bool IsDuplicate(const SymbolTable& symbols, const QByteArray& name);

}  // namespace quillix::script
