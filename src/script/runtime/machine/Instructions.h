#pragma once

// The instructions that only move and combine values.

#include <cstdint>

#include "script/runtime/machine/Operands.h"
#include "script/runtime/program/Instruction.h"

namespace quillix::script::instructions {

void Assign(Operands& operands, const Instruction& in);
void Calculate(Operands& operands, const Instruction& in);
void Compare(Operands& operands, const Instruction& in);
void Step(Operands& operands, const Instruction& in, std::int64_t by);
// The condition of CondGoto and SetFlag.
bool Test(Operands& operands, const Instruction& in);

void PushCopy(Operands& operands, const Instruction& in);
void PushVar(Operands& operands, const Instruction& in);
void SetPointer(Operands& operands, const Instruction& in);
void SetPointerCopy(Operands& operands, const Instruction& in);

}  // namespace quillix::script::instructions
