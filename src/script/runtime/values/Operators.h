#pragma once

// The script's operators. The type of the left operand picks the operation, and the right one is
// read in that form. Pointers have been followed by the caller.

#include "script/common/Bytecode.h"
#include "script/runtime/values/Value.h"

namespace quillix::script {

// Truth values live in integers of up to 32 bits.
inline bool CanHoldFlag(const Value& value) {
    return value.IsInteger() && value.Base() != BaseType::Int64;
}

// Numbers compare by value, whatever their types; texts compare unit by unit.
bool CompareValues(const Value& left, const Value& right, Comparison relation);

// left := left op right, in the type of left.
void CalculateValues(Value& left, const Value& right, Calculation operation);

void NegateValue(Value& value);
// Zero becomes 1 and all else 0.
void NotValue(Value& value);
// Turns every bit.
void ComplementValue(Value& value);

}  // namespace quillix::script
