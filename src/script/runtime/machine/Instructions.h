#pragma once

// The instructions that only move and combine values. Each tries plain integers first, inline;
// all other types take the general routines of values/.

#include "script/runtime/machine/Operands.h"
#include "script/runtime/program/Instruction.h"
#include "script/runtime/values/Access.h"
#include "script/runtime/values/Arithmetic.h"
#include "script/runtime/values/Operators.h"

namespace quillix::script::instructions {

// Truth values and flags live in integers of up to 32 bits.
inline std::int64_t& Flag(Value& value, ErrorCode whenUnfit) {
    if (!value.IsInteger() || value.Base() == BaseType::Int64) [[unlikely]] {
        RaiseError(whenUnfit);
    }
    return value.As<std::int64_t>();
}

inline bool Test(Operands& operands, const Instruction& in) {
    return (Flag(operands.Read(in.operands[0]), ErrorCode::InvalidType) != 0) != in.invert;
}

inline void Assign(Operands& operands, const Instruction& in) {
    Value& dest = operands.Read(in.operands[0]);
    const Value& source = operands.Read(in.operands[1]);
    if (dest.IsInteger() && source.IsInteger()) [[likely]] {
        dest.As<std::int64_t>() = dest.Type().Wrap(source.As<std::int64_t>());
    } else {
        AssignValue(dest, source);
    }
}

inline void Calculate(Operands& operands, const Instruction& in) {
    Value& dest = operands.Read(in.operands[0]);
    const Value& source = operands.Read(in.operands[1]);
    if (dest.IsInteger() && source.IsInteger()) [[likely]] {
        auto& number = dest.As<std::int64_t>();
        number = CalculateInteger(dest.Type(), number, source.As<std::int64_t>(), in.calculation);
    } else {
        CalculateValues(dest, source, in.calculation);
    }
}

inline void Compare(Operands& operands, const Instruction& in) {
    Value& dest = operands.Read(in.operands[0]);
    const Value& left = operands.Read(in.operands[1]);
    const Value& right = operands.Read(in.operands[2]);
    const bool holds =
        left.IsInteger() && right.IsInteger() && in.comparison <= Comparison::Equal
            ? Satisfies(left.As<std::int64_t>() <=> right.As<std::int64_t>(), in.comparison)
            : CompareValues(left, right, in.comparison);
    Flag(dest, ErrorCode::TypeMismatch) = holds;
}

inline void Step(Operands& operands, const Instruction& in, std::int64_t by) {
    Value& counter = operands.Read(in.operands[0]);
    RequireFit(counter.IsInteger());
    auto& number = counter.As<std::int64_t>();
    number = counter.Type().Wrap(CalculateInt64(number, by, Calculation::Add));
}

void PushCopy(Operands& operands, const Instruction& in);
void PushVar(Operands& operands, const Instruction& in);
void SetPointer(Operands& operands, const Instruction& in);
void SetPointerCopy(Operands& operands, const Instruction& in);

}  // namespace quillix::script::instructions
