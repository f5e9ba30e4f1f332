#include "script/runtime/values/Arithmetic.h"

namespace quillix::script {
namespace {

long double Apply(long double left, long double right, Calculation operation) {
    switch (operation) {
    case Calculation::Add: return left + right;
    case Calculation::Subtract: return left - right;
    case Calculation::Multiply: return left * right;
    case Calculation::Divide:
        if (right == 0)
            RaiseError(ErrorCode::DivideByZero);
        return left / right;
    default: RaiseError(ErrorCode::TypeMismatch);
    }
}

}  // namespace

long double CalculateReal(long double left, long double right, Calculation operation) {
    const long double result = Apply(left, right, operation);
    if (!std::isfinite(result))
        RaiseError(ErrorCode::MathError);
    return result;
}

std::int64_t RoundToInt64(long double value) {
    constexpr long double kLimit = 0x1p63L;
    const long double rounded = std::rint(value);
    if (!(rounded >= -kLimit && rounded < kLimit))
        RaiseError(ErrorCode::MathError);
    return static_cast<std::int64_t>(rounded);
}

}  // namespace quillix::script
