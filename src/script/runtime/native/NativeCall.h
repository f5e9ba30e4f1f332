#pragma once

#include <QByteArray>

#include "script/common/Bytecode.h"
#include "script/runtime/HostCall.h"

namespace quillix::script {

// The routine returns a status, negative for a failure, and writes its result through a last
// parameter. Every other convention is the platform's one.
inline constexpr auto kSafeCall = static_cast<CallingConvention>(4);

struct NativeRoutine {
    NativeAddress address = nullptr;
    void* self = nullptr;  // goes before the declared parameters, unless null
    CallingConvention convention = CallingConvention::Register;
    bool selfIsOnStack = false;  // as an item between the result and the parameters
};

// Calls a C function with the script's arguments (see NativeMemory.h) and gives errno as it left
// it. Raises "Could not call proc", before the call, for what cannot be passed. An error in a
// callback is raised once the function has returned.
int CallNative(HostCall& call, const NativeRoutine& routine, const QByteArray& signature);

}  // namespace quillix::script
