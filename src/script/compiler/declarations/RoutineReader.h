#pragma once

#include "script/compiler/Compilation.h"
#include "script/compiler/scanner/TokenReader.h"

namespace quillix::script {

// Reads a procedure or a function: its heading, then "forward", "external" or its body.
class RoutineReader {
public:
    RoutineReader(Compilation& compilation, TokenReader& tokens)
        : compilation_(compilation), symbols_(compilation.symbols), tokens_(tokens) {}

    // In a unit's interface part every routine is forward without saying so.
    void ProcessFunction(bool alwaysForward, TScriptAttributes attributes);

private:
    TScriptInternalProcedure* FindForwarded(const QByteArray& name) const;
    TScriptParametersDecl ReadSignature(const Identifier& name, bool isFunction,
                                        std::uint32_t procNo);
    TScriptProcedure& ReadExternal(const Identifier& name, const TScriptParametersDecl& decl);
    void ReadBody(TScriptInternalProcedure& routine);
    void HintUnusedVariables(const TScriptInternalProcedure& routine);
    void ApplyAttributes(TScriptProcedure& routine, TScriptAttributes attributes);

    Compilation& compilation_;
    SymbolTable& symbols_;
    TokenReader& tokens_;
};

}  // namespace quillix::script
