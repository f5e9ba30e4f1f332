#pragma once

#include <ffi.h>

#include "script/runtime/values/TypeRec.h"

namespace quillix::script {

// How a value parameter travels; null when it goes as the address of its image.
ffi_type* DirectParameterType(const TScriptTypeRec& type);

// How a result travels; null when the callee writes it through a hidden first parameter.
ffi_type* DirectResultType(const TScriptTypeRec& type);

}  // namespace quillix::script
