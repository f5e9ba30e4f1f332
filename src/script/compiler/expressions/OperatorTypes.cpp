#include "script/compiler/expressions/OperatorTypes.h"

#include "script/compiler/declarations/StandardDeclarations.h"
#include "script/compiler/symbols/SymbolTable.h"

namespace quillix::script {
namespace {

using enum BaseType;

std::uint32_t Width(const TScriptType* type) {
    return ValueSize(type->BaseType);
}

// Whether the integer type holds every value that the operand can have.
bool Holds(const TScriptType* type, const TScriptValue& operand) {
    const IntegerRange range = RangeOf(type->BaseType);
    const ConstantValue* constant = ConstantOf(operand);
    return constant ? range.Holds(constant->Bits()) : range.Holds(RangeOf(operand.Type->BaseType));
}

// A bracketed list has this type too, so a set meets a list and a variable of it alike.
bool IsVariantArray(const TScriptType* type) {
    return type->Name == kVariantArrayType;
}

// The rules for one pair of operands. Each answers none where it does not apply.
class Operands {
public:
    Operands(SymbolTable& symbols, const TScriptValue& left, const TScriptValue& right)
        : symbols_(symbols), left_(left), right_(right), l_(left.Type), r_(right.Type) {}

    TScriptType* ResultOf(Operator op) const {
        if (!l_ || !r_)
            return WithNil(op);
        switch (op) {
        case Operator::Add:
            return FirstOf({Variants(IsNumeric), VariantAndText(), Numbers(op), Sets(), Texts()});
        case Operator::Subtract:
        case Operator::Multiply: return FirstOf({Variants(IsNumeric), Numbers(op), Sets()});
        case Operator::Divide:
        case Operator::IntegerDivide: return FirstOf({Variants(IsNumeric), Numbers(op)});
        case Operator::Modulo:
        case Operator::ShiftLeft:
        case Operator::ShiftRight: return FirstOf({Variants(IsInteger), Integers(op)});
        case Operator::And:
        case Operator::Or:
        case Operator::Xor: return FirstOf({Variants(IsInteger), Integers(op), Booleans()});
        case Operator::As: return NamedType();
        default: return Comparable(op) ? symbols_.BooleanType : nullptr;
        }
    }

private:
    static TScriptType* FirstOf(std::initializer_list<TScriptType*> types) {
        for (TScriptType* type : types) {
            if (type)
                return type;
        }
        return nullptr;
    }

    TScriptType* WithNil(Operator op) const {
        TScriptType* other = left_.As<TScriptValueNil>()    ? r_
                             : right_.As<TScriptValueNil>() ? l_
                                                            : nullptr;
        if (op == Operator::Equal || op == Operator::NotEqual) {
            return Is(other, PChar, String, Class, Interface, ProcPtr) ? symbols_.BooleanType
                                                                       : nullptr;
        }
        return op == Operator::Add && Is(other, PChar, String) ? other : nullptr;
    }

    TScriptType* Variants(bool (*fits)(const TScriptType*)) const {
        if (IsVariant(l_))
            return IsVariant(r_) || fits(r_) ? l_ : nullptr;
        return IsVariant(r_) && fits(l_) ? r_ : nullptr;
    }

    // A quoted text may stand before a Variant, whatever characters have made it wide.
    TScriptType* VariantAndText() const {
        if (IsVariant(l_) && IsText(r_))
            return l_;
        const bool fits = IsNarrowText(l_) || (IsWideText(l_) && ConstantOf(left_));
        return fits && IsVariant(r_) ? r_ : nullptr;
    }

    // Of LongInt and LongWord the left one serves, as both give the same bits; but not to divide.
    TScriptType* Integers(Operator op) const {
        if (!IsInteger(l_) || !IsInteger(r_))
            return nullptr;
        TScriptType* wider = Width(r_) > Width(l_) ? r_ : l_;
        if (Holds(wider, left_) && Holds(wider, right_))
            return wider;
        if (Width(wider) < ValueSize(LongInt))
            return &symbols_.FindBaseType(LongInt);
        return IsDivision(op) ? &symbols_.FindBaseType(Int64) : wider;
    }

    // A real literal is always Extended, so it takes on the type of what stands before it.
    TScriptType* Numbers(Operator op) const {
        if (!IsNumeric(l_) || !IsNumeric(r_))
            return nullptr;
        if (!IsReal(l_))
            return IsReal(r_) ? r_ : Integers(op);
        if (!IsReal(r_) || ConstantOf(right_) || Is(l_, Currency))
            return l_;
        if (Is(r_, Currency))
            return &symbols_.FindBaseType(Extended);
        return Width(r_) > Width(l_) ? r_ : l_;
    }

    TScriptType* Sets() const {
        if (Is(l_, Set) && (l_ == r_ || IsVariantArray(r_)))
            return l_;
        return Is(r_, Set) && IsVariantArray(l_) ? r_ : nullptr;
    }

    TScriptType* Texts() const {
        if (!IsText(l_) || !IsText(r_))
            return nullptr;
        return &symbols_.FindBaseType(IsWideText(l_) || IsWideText(r_) ? WideString : String);
    }

    TScriptType* Booleans() const { return l_ == r_ && symbols_.IsBooleanType(l_) ? l_ : nullptr; }

    TScriptType* NamedType() const {
        const ConstantValue* constant = ConstantOf(right_);
        return constant && Is(r_, TypeValue) ? symbols_.UsedTypes()[constant->Bits()] : nullptr;
    }

    bool Comparable(Operator op) const {
        const bool texts = IsText(l_) && IsText(r_) && !Is(l_, PChar) && !Is(r_, PChar);
        const bool ordered =
            IsVariant(l_) || IsVariant(r_) || (IsNumeric(l_) && IsNumeric(r_)) || texts;
        switch (op) {
        case Operator::Is: return Is(r_, TypeValue);
        case Operator::In: return Is(r_, Set) && r_->As<TScriptSetType>()->SetType == l_;
        case Operator::Equal:
        case Operator::NotEqual:
            return ordered || Sets() || (Is(l_, Enum) && l_ == r_) ||
                   (Is(l_, Class) && Is(r_, Class));
        case Operator::GreaterEqual:
        case Operator::LessEqual: return ordered || (Is(l_, Set) && l_ == r_);
        default: return ordered;
        }
    }

    SymbolTable& symbols_;
    const TScriptValue& left_;
    const TScriptValue& right_;
    TScriptType* l_;
    TScriptType* r_;
};

// Whether the operator means the same for reals as for integers.
bool ExtendsToReals(const TScriptValue& calculation) {
    if (const auto* binary = calculation.As<TScriptBinValueOp>())
        return binary->Op <= Operator::Divide;
    return calculation.As<TScriptUnValueOp>()->Op == UnaryOperator::Negate;
}

TScriptType& IntegerWorkingType(SymbolTable& symbols, const TScriptValue& calculation,
                                TScriptType& destination) {
    TScriptType& own = *calculation.Type;
    if (IsInteger(&destination) && Width(&destination) >= Width(&own)) {
        const auto* binary = calculation.As<TScriptBinValueOp>();
        const bool losesSign =
            binary && IsDivision(binary->Op) &&
            !(Holds(&destination, *binary->Left) && Holds(&destination, *binary->Right));
        return losesSign ? symbols.FindBaseType(Int64) : destination;
    }
    if (!ExtendsToReals(calculation))
        return own;
    if (IsReal(&destination)) {
        const bool exact = Is(&destination, Double) && !Is(&own, Int64);
        return exact ? destination : symbols.FindBaseType(Extended);
    }
    return Is(&destination, Variant) ? destination : own;
}

TScriptType& RealWorkingType(SymbolTable& symbols, TScriptType& own, TScriptType& destination) {
    if (!IsReal(&destination))
        return own;
    if (Is(&own, Currency) != Is(&destination, Currency))
        return symbols.FindBaseType(Extended);
    return Width(&destination) >= Width(&own) ? destination : own;
}

TScriptType& VariantWorkingType(SymbolTable& symbols, const TScriptValue& calculation,
                                TScriptType& destination) {
    const auto* binary = calculation.As<TScriptBinValueOp>();
    const auto eitherIs = [binary](bool (*kind)(const TScriptType*)) {
        return binary && (kind(binary->Left->Type) || kind(binary->Right->Type));
    };
    if (IsReal(&destination) && ExtendsToReals(calculation) && !eitherIs(IsText))
        return symbols.FindBaseType(Extended);
    const bool joins = binary && binary->Op == Operator::Add && !eitherIs(IsNumeric);
    return joins && Is(&destination, String, WideString) ? destination : *calculation.Type;
}

}  // namespace

TScriptType* BinaryResultType(SymbolTable& symbols, const TScriptValue& left, Operator op,
                              const TScriptValue& right) {
    return Operands(symbols, left, right).ResultOf(op);
}

TScriptType& UnaryResultType(SymbolTable& symbols, UnaryOperator op, TScriptType& operand) {
    if (op == UnaryOperator::Negate && Is(&operand, Byte, Word, LongWord))
        return symbols.FindBaseType(Is(&operand, LongWord) ? Int64 : LongInt);
    return operand;
}

bool IsCalculation(const TScriptValue& value) {
    if (const auto* binary = value.As<TScriptBinValueOp>())
        return !IsComparison(binary->Op);
    const auto* unary = value.As<TScriptUnValueOp>();
    return unary && unary->Op != UnaryOperator::Convert;
}

TScriptType& WorkingType(SymbolTable& symbols, const TScriptValue& calculation,
                         TScriptType& destination) {
    TScriptType& own = *calculation.Type;
    const auto* binary = calculation.As<TScriptBinValueOp>();
    if (binary && binary->Op == Operator::As)
        return own;
    if (IsInteger(&own))
        return IntegerWorkingType(symbols, calculation, destination);
    if (IsReal(&own))
        return RealWorkingType(symbols, own, destination);
    return IsVariant(&own) ? VariantWorkingType(symbols, calculation, destination) : own;
}

}  // namespace quillix::script
