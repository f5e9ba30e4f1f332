#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <QByteArray>

#include "script/compiler/SourcePosition.h"
#include "script/compiler/symbols/Symbols.h"

namespace quillix::script {

class TScriptCompiler;

// How the host takes part in a compile. Every hook is optional.
struct CompilerSettings {
    // Registers the declarations of a unit, given upper-case: "SYSTEM" at the start of every
    // compile, then each name of a uses clause once. It may call Compile with the unit's source.
    // False means that there is no such unit.
    std::function<bool(TScriptCompiler&, const QByteArray& unit)> OnUses;

    // Makes the import for a routine that the script declares `external`, or none to refuse it.
    std::function<std::unique_ptr<TScriptRegProc>(TScriptCompiler&, const TScriptParametersDecl&,
                                                  const QByteArray& name,
                                                  const QByteArray& external)>
        OnExternalProc;

    // Sees each routine of the script once all are compiled. False fails the compile.
    std::function<bool(TScriptCompiler&, const TScriptInternalProcedure&,
                       const QByteArray& declaration)>
        OnExportCheck;

    // Told where each variable is declared and used. A global's declaration has procNo kNone.
    std::function<void(TScriptCompiler&, VariableKind, std::uint32_t number, std::uint32_t procNo,
                       int pos)>
        OnUseVariable;

    // False leaves a statement out of the debug information.
    std::function<bool(TScriptCompiler&, const QByteArray& unit, int pos)> OnWriteLine;
    // May change the place that the debug information gives for a statement.
    std::function<void(TScriptCompiler&, SourcePosition&, QByteArray& unit)> OnTranslateLineInfo;

    // False fails the compile.
    std::function<bool(TScriptCompiler&)> OnBeforeOutput;
    // The last moment at which the symbols exist, after success and failure alike.
    std::function<void(TScriptCompiler&)> OnBeforeCleanup;

    bool AllowNoBegin = false;
    bool AllowNoEnd = false;
    bool AllowUnit = true;
    // The unit that errors and declarations name.
    QByteArray ModuleName;
};

}  // namespace quillix::script
