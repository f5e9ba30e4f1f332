#pragma once

// An operator has two types. Its result type follows from the operands, and is never narrower than
// they are. Its working type, in which it is computed, is the result type widened to that of the
// destination: `anInt64 := i * j` does not wrap at 32 bits and `aDouble := 7 / i` keeps its
// fraction, while `aByte := i div 256` is cut only when it is stored.

#include "script/compiler/expressions/Operator.h"
#include "script/compiler/expressions/Values.h"

namespace quillix::script {

class SymbolTable;

// None when the operands do not fit the operator.
TScriptType* BinaryResultType(SymbolTable& symbols, const TScriptValue& left, Operator op,
                              const TScriptValue& right);
// The operand's own type, except that a negation has a sign.
TScriptType& UnaryResultType(SymbolTable& symbols, UnaryOperator op, TScriptType& operand);

// Whether the node changes its first operand in place: any operator but a comparison or a cast.
bool IsCalculation(const TScriptValue& value);

TScriptType& WorkingType(SymbolTable& symbols, const TScriptValue& calculation,
                         TScriptType& destination);

}  // namespace quillix::script
