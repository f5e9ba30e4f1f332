#pragma once

#include <memory>

#include <QByteArray>

#include "script/compiler/symbols/Symbols.h"

namespace quillix::script {

class TScriptCompiler;

// An OnExternalProc hook for routines of shared libraries. The text after `external` is
//     symbol@library [convention [delayload]]
// where a library whose name holds a space stands in double quotes and needs the convention.
std::unique_ptr<TScriptRegProc> DllExternalProcHandler(TScriptCompiler& compiler,
                                                       const TScriptParametersDecl& decl,
                                                       const QByteArray& name,
                                                       const QByteArray& external);

}  // namespace quillix::script
