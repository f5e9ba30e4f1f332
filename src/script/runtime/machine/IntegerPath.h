#pragma once

#include "script/runtime/machine/ScriptStack.h"
#include "script/runtime/program/Instruction.h"

namespace quillix::script {

// The interpreter's shortcut. From `next` on it runs the instructions that need nothing but whole
// integer variables and cannot fail, and gives the first one that is not of this kind, untouched.
// It calls nothing, so the state of the run stays in the processor's registers throughout.
// Each instruction that it runs costs a unit of `workLeft`, and it ends at the first jump that
// leaves less than none.
const Instruction* RunIntegerPath(const Instruction* next, TScriptStack& stack,
                                  std::size_t stackBase, bool& conditionFlag,
                                  std::int64_t& workLeft);

}  // namespace quillix::script
