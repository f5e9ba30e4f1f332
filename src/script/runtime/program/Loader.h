#pragma once

#include <functional>
#include <memory>

#include <QByteArrayView>

#include "script/runtime/program/Program.h"

namespace quillix::script {

// What the loader asks of the executor.
struct LoaderHooks {
    // The handler for an external procedure, or none.
    std::function<HostHandler(const TScriptProcRec&)> bind;
    // False ends the load.
    std::function<bool(const TScriptRuntimeAttribute&)> acceptAttribute;
};

// Raises ScriptFault for a container that is damaged or cannot be bound. Damage inside a
// procedure's code is an error only when the run gets there.
std::unique_ptr<Program> ReadProgram(QByteArrayView container, const LoaderHooks& hooks);

}  // namespace quillix::script
