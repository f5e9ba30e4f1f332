#pragma once

// The debug information, a string apart from the container. It is a run of records, each opened by
// a byte. A name is as written and ends with byte 1; a list of names ends with byte 0.
//
//   4  a statement: the unit's name, then as u32 the procedure, the offset in its code, and the
//      position, row and column in the source
//   2  u32 procedure, the list of its result and parameters
//   3  u32 procedure, the list of its local variables
//   0  the list of all procedures
//   1  the list of all global variables

#include <QByteArray>

#include "script/compiler/SourcePosition.h"

namespace quillix::script {

class SymbolTable;
struct TScriptInternalProcedure;

// For the statement whose code comes next in the procedure.
QByteArray DebugPosition(const TScriptInternalProcedure& proc, const QByteArray& unit,
                         const SourcePosition& position);
QByteArray DebugRoutine(const TScriptInternalProcedure& proc);
QByteArray DebugNames(const SymbolTable& symbols);

}  // namespace quillix::script
