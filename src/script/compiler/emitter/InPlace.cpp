#include "script/compiler/emitter/InPlace.h"

#include "script/compiler/symbols/Types.h"

namespace quillix::script {
namespace {

// Reals can overflow, and a Variant may hold anything.
bool IsSafeType(const TScriptType* type) {
    return IsInteger(type) || IsText(type) || Is(type, BaseType::Enum);
}

bool IsSafeOperator(const TScriptBinValueOp& binary) {
    if (!IsDivision(binary.Op))
        return binary.Op != Operator::As && binary.Op != Operator::Is && binary.Op != Operator::In;
    const ConstantValue* divisor = ConstantOf(*binary.Right);
    return divisor && divisor->Bits() != 0;
}

bool IsSafeOperator(const TScriptUnValueOp& unary) {
    return unary.Op == UnaryOperator::Convert || IsInteger(unary.Type) ||
           Is(unary.Type, BaseType::Enum);
}

// Whether the value cannot fail and does not depend on the destination.
bool IsIndependent(const TScriptValue& value, const TScriptValueVar& destination) {
    if (!IsSafeType(value.Type))
        return false;
    if (const auto* variable = value.As<TScriptValueVar>()) {
        return variable->SubItems.empty() && variable->Address != destination.Address &&
               !variable->IsReference && !destination.IsReference;
    }
    if (const auto* binary = value.As<TScriptBinValueOp>()) {
        return IsSafeOperator(*binary) && IsIndependent(*binary->Left, destination) &&
               IsIndependent(*binary->Right, destination);
    }
    if (const auto* unary = value.As<TScriptUnValueOp>())
        return IsSafeOperator(*unary) && IsIndependent(*unary->Operand, destination);
    return ConstantOf(value) != nullptr;
}

}  // namespace

bool CanCalculateInPlace(const TScriptValue& calculation, const TScriptValueVar& destination) {
    const auto* binary = calculation.As<TScriptBinValueOp>();
    if (!binary)
        return IsSafeType(destination.Type) && IsSafeOperator(*calculation.As<TScriptUnValueOp>());
    // In `x := x + b` nothing is written until b is known.
    if (SameVariable(*binary->Left, destination))
        return !binary->Right->WritesVariables && !SameVariable(*binary->Right, destination);
    return IsSafeType(destination.Type) && IsSafeOperator(*binary) &&
           IsIndependent(*binary->Right, destination);
}

}  // namespace quillix::script
