#pragma once

#include <functional>

#include "script/compiler/Compilation.h"
#include "script/compiler/scanner/TokenReader.h"
#include "script/compiler/symbols/ParametersDecl.h"

namespace quillix::script {

// Script routines, procedural types and the host's declarations share one grammar for their
// parameters, and differ in these.
struct HeadingRules {
    std::function<TScriptType*()> readParameterType;
    std::function<TScriptType*()> readResultType;
    // Sees each parameter's name, and the parameters before it, while it is the current token.
    std::function<void(const Identifier&, const TScriptParametersDecl&)> checkName;
};

// Reads the optional parameter list and, for a function, the result type.
TScriptParametersDecl ReadHeading(const Compilation& compilation, TokenReader& tokens,
                                  bool isFunction, const HeadingRules& rules);

// Reads the name of a known type.
TScriptType* ReadTypeName(TokenReader& tokens, const SymbolTable& symbols);

}  // namespace quillix::script
