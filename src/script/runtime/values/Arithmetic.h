#pragma once

// The operators on bare numbers and texts. Integers wrap and never trap; a real result that is
// not finite is "Math error"; an operator that the type lacks is "Type Mismatch".

#include <cmath>
#include <cstdint>

#include "script/common/Bytecode.h"
#include "script/runtime/Limits.h"
#include "script/runtime/ScriptError.h"
#include "script/runtime/values/TypeRec.h"

namespace quillix::script {

// Divide or Modulo. The smallest number over -1 would trap in the processor.
template <typename Signed>
std::int64_t DivideSigned(Signed left, Signed right, Calculation operation) {
    if (right == 0)
        RaiseError(ErrorCode::DivideByZero);
    if (operation == Calculation::Modulo)
        return right == -1 ? 0 : left % right;
    return right == -1 ? static_cast<std::int64_t>(-static_cast<std::uint64_t>(left))
                       : left / right;
}

inline std::int64_t CalculateInt64(std::int64_t left, std::int64_t right, Calculation operation) {
    constexpr std::uint64_t kBits = 64;
    const auto a = static_cast<std::uint64_t>(left);
    const auto b = static_cast<std::uint64_t>(right);
    switch (operation) {
    case Calculation::Add: return static_cast<std::int64_t>(a + b);
    case Calculation::Subtract: return static_cast<std::int64_t>(a - b);
    case Calculation::Multiply: return static_cast<std::int64_t>(a * b);
    case Calculation::Divide:
    case Calculation::Modulo: return DivideSigned(left, right, operation);
    case Calculation::ShiftLeft: return b < kBits ? static_cast<std::int64_t>(a << b) : 0;
    case Calculation::ShiftRight: return b < kBits ? static_cast<std::int64_t>(a >> b) : 0;
    case Calculation::And: return left & right;
    case Calculation::Or: return left | right;
    case Calculation::Xor: return left ^ right;
    default: RaiseError(ErrorCode::TypeMismatch);
    }
}

// Types of up to 32 bits work in 32 bits of their own sign; the result is then cut to the type.
inline std::int64_t CalculateInteger(const TScriptTypeRec& type, std::int64_t left,
                                     std::int64_t right, Calculation operation) {
    constexpr std::int64_t kShiftCounts = 32;
    if (type.BaseType != BaseType::Int64) {
        switch (operation) {
        case Calculation::Divide:
        case Calculation::Modulo:
            if (type.SignBit) {
                return type.Wrap(DivideSigned(static_cast<std::int32_t>(left),
                                              static_cast<std::int32_t>(right), operation));
            }
            right = static_cast<std::uint32_t>(right);
            break;
        case Calculation::ShiftLeft:
        case Calculation::ShiftRight:
            left = static_cast<std::uint32_t>(left);
            right &= kShiftCounts - 1;
            break;
        default: break;
        }
    }
    return type.Wrap(CalculateInt64(left, right, operation));
}

long double CalculateReal(long double left, long double right, Calculation operation);

// Halves go to the even neighbour. Raises "Math error" beyond 64 bits.
std::int64_t RoundToInt64(long double value);

// Raises "Math error" when the value is too large for the narrower type.
template <typename Real>
Real NarrowReal(long double value) {
    const auto narrow = static_cast<Real>(value);
    if (std::isinf(narrow) && !std::isinf(value))
        RaiseError(ErrorCode::MathError);
    return narrow;
}

inline void RequireTextLength(qsizetype length) {
    if (length > kMaxTextLength)
        RaiseError(ErrorCode::OutOfMemory);
}

}  // namespace quillix::script
