#pragma once

#include "script/compiler/scanner/TokenReader.h"
#include "script/compiler/symbols/Attributes.h"
#include "script/compiler/symbols/ConstantValue.h"

namespace quillix::script {

class SymbolTable;

// Reads and evaluates an expression of literals and named constants, as declarations take them.
// Here "not" and the minus sign apply to integers only.
ConstantValue ReadConstant(TokenReader& tokens, SymbolTable& symbols);

// Reads the attribute in square brackets that may stand before a declaration.
TScriptAttributes ReadAttributes(TokenReader& tokens, SymbolTable& symbols);

}  // namespace quillix::script
