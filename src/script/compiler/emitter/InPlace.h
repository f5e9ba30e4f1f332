#pragma once

#include "script/compiler/expressions/Values.h"

namespace quillix::script {

// The machine calculates in place, so the shortest code for `x := a + b` is `x := a; x += b`. That
// writes x before b is read. This says whether no script can tell: not by reading x in b, under any
// name, and not by looking at x after b or the operator has raised an error.
bool CanCalculateInPlace(const TScriptValue& calculation, const TScriptValueVar& destination);

}  // namespace quillix::script
