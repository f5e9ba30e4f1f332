#include "script/compiler/expressions/ConstantFolder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

#include "script/compiler/symbols/SymbolTable.h"

namespace quillix::script {
namespace {

using enum BaseType;

// Each constant can double the one before it, so a few lines could ask for any amount of memory.
constexpr qsizetype kMaxFoldedText = 1 << 20;

[[noreturn]] void Fail(CompilerError code = CompilerError::TypeMismatch) {
    throw FoldFailure(code);
}

template <typename T>
T Required(std::optional<T> value) {
    if (!value)
        Fail();
    return *std::move(value);
}

bool IsEquality(Operator op) {
    return op == Operator::Equal || op == Operator::NotEqual;
}

std::int64_t WrappingNegation(std::int64_t value) {
    return static_cast<std::int64_t>(-static_cast<std::uint64_t>(value));
}

// Below 64 bits the count goes round at 32 and the value is shifted as 32 bits.
std::uint64_t Shift(std::uint64_t value, Operator op, std::uint64_t count, bool is64Bit) {
    if (!is64Bit) {
        value = static_cast<std::uint32_t>(value);
        count %= std::numeric_limits<std::uint32_t>::digits;
    } else if (count >= std::numeric_limits<std::uint64_t>::digits) {
        return 0;
    }
    return op == Operator::ShiftLeft ? value << count : value >> count;
}

std::int64_t Calculate(std::int64_t left, Operator op, std::int64_t right, bool is64Bit) {
    if (IsDivision(op)) {
        if (right == 0)
            Fail(CompilerError::DivideByZero);
        if (right == -1) {  // the processor traps on the lowest number
            return op == Operator::Modulo ? 0 : WrappingNegation(left);
        }
        return op == Operator::Modulo ? left % right : left / right;
    }

    const auto a = static_cast<std::uint64_t>(left);
    const auto b = static_cast<std::uint64_t>(right);
    switch (op) {
    case Operator::Add: return static_cast<std::int64_t>(a + b);
    case Operator::Subtract: return static_cast<std::int64_t>(a - b);
    case Operator::Multiply: return static_cast<std::int64_t>(a * b);
    case Operator::ShiftLeft:
    case Operator::ShiftRight: return static_cast<std::int64_t>(Shift(a, op, b, is64Bit));
    case Operator::And: return left & right;
    case Operator::Or: return left | right;
    case Operator::Xor: return left ^ right;
    default: Fail();
    }
}

template <typename Combine>
QByteArray Combined(QByteArray left, const QByteArray& right, Combine combine) {
    std::ranges::transform(left, right, left.begin(), combine);
    return left;
}

QByteArray Difference(const QByteArray& left, const QByteArray& right) {
    return Combined(left, right, [](char a, char b) { return a & ~b; });
}

bool IsSubset(const QByteArray& part, const QByteArray& whole) {
    return Difference(part, whole).count('\0') == part.size();
}

}  // namespace

ConstantValue ConstantFolder::PreCalc(const ConstantValue& left, Operator op,
                                      const ConstantValue& right) const {
    const TScriptType* type = &left.Type();
    if (op == Operator::In) {
        const auto* set = right.Type().As<TScriptSetType>();
        if (!set || set->SetType != type)
            Fail();
        return Boolean(right.Contains(left.Bits()));
    }
    if (IsReal(type) || (IsInteger(type) && IsReal(&right.Type())))
        return FoldReals(left, op, right);
    if (IsInteger(type))
        return FoldIntegers(left, op, right);
    if (Is(type, Enum))
        return FoldEnums(left, op, right);
    return Is(type, Set) ? FoldSets(left, op, right) : FoldTexts(left, op, right);
}

ConstantValue ConstantFolder::FoldIntegers(const ConstantValue& left, Operator op,
                                           const ConstantValue& right) const {
    const std::int64_t a = left.Bits();
    const std::int64_t b = Required(right.GetInt());
    if (IsComparison(op))
        return Compared(op, a <=> b);

    TScriptType* type = &left.Type();
    if (Is(&right.Type(), Int64) || !RangeOf(type->BaseType).Holds(b)) {
        const bool small =
            !Is(&right.Type(), Int64) && RangeOf(LongInt).Holds({std::min(a, b), std::max(a, b)});
        type = &symbols_.FindBaseType(small ? LongInt : Int64);
    }
    return {*type, Calculate(a, op, b, Is(type, Int64))};
}

ConstantValue ConstantFolder::FoldEnums(const ConstantValue& left, Operator op,
                                        const ConstantValue& right) const {
    const std::int64_t ordinal = Required(right.GetInt());
    switch (op) {
    case Operator::Equal:
    case Operator::NotEqual: return Compared(op, left.Bits() <=> ordinal);
    case Operator::Add:
    case Operator::Subtract:
    case Operator::And:
    case Operator::Or:
    case Operator::Xor: return {left.Type(), Calculate(left.Bits(), op, ordinal, false)};
    default: Fail();
    }
}

ConstantValue ConstantFolder::FoldReals(const ConstantValue& left, Operator op,
                                        const ConstantValue& right) const {
    const long double a = Required(left.GetReal());
    const long double b = Required(right.GetReal());
    if (IsComparison(op)) {
        const auto scaled = [](long double value) { return std::rint(value * kCurrencyScale); };
        return Compared(op, Is(&left.Type(), Currency) ? scaled(a) <=> scaled(b) : a <=> b);
    }

    long double value = 0;
    switch (op) {
    case Operator::Add: value = a + b; break;
    case Operator::Subtract: value = a - b; break;
    case Operator::Multiply: value = a * b; break;
    case Operator::Divide:
    case Operator::IntegerDivide:
        if (b == 0)
            Fail(CompilerError::DivideByZero);
        value = op == Operator::Divide ? a / b : std::trunc(a / b);
        break;
    default: Fail();
    }

    ConstantValue result(IsReal(&left.Type()) ? left.Type() : right.Type());
    if (!result.SetReal(value))
        Fail(CompilerError::MathError);
    return result;
}

ConstantValue ConstantFolder::FoldTexts(const ConstantValue& left, Operator op,
                                        const ConstantValue& right) const {
    const auto fold = [&](BaseType code, const auto& a, const auto& b, auto set) {
        if (IsEquality(op))
            return Boolean((a == b) == (op == Operator::Equal));
        if (op != Operator::Add)
            Fail();
        if (a.size() + b.size() > kMaxFoldedText)
            throw FoldFailure(CompilerError::Custom, "Constant is too long");
        ConstantValue joined(symbols_.FindBaseType(code));
        (joined.*set)(a + b);
        return joined;
    };
    if (IsWideText(&left.Type()) || IsWideText(&right.Type())) {
        return fold(WideString, Required(left.GetWideString()), Required(right.GetWideString()),
                    &ConstantValue::SetWideString);
    }
    return fold(String, Required(left.GetString()), Required(right.GetString()),
                &ConstantValue::SetString);
}

ConstantValue ConstantFolder::FoldSets(const ConstantValue& left, Operator op,
                                       const ConstantValue& right) const {
    if (&left.Type() != &right.Type())
        Fail();
    const QByteArray& a = left.SetBytes();
    const QByteArray& b = right.SetBytes();
    ConstantValue result(left.Type());
    switch (op) {
    case Operator::Add: result.SetString(Combined(a, b, std::bit_or())); break;
    case Operator::Subtract: result.SetString(Difference(a, b)); break;
    case Operator::Multiply: result.SetString(Combined(a, b, std::bit_and())); break;
    case Operator::GreaterEqual: return Boolean(IsSubset(b, a));
    case Operator::LessEqual: return Boolean(IsSubset(a, b));
    case Operator::Equal: return Boolean(a == b);
    case Operator::NotEqual: return Boolean(a != b);
    default: Fail();
    }
    return result;
}

ConstantValue ConstantFolder::Not(const ConstantValue& operand) const {
    if (symbols_.IsBooleanType(&operand.Type()))
        return {operand.Type(), ~operand.Bits() & 1};
    if (!IsInteger(&operand.Type()))
        Fail();
    return {operand.Type(), ~operand.Bits()};
}

ConstantValue ConstantFolder::Negate(const ConstantValue& operand) const {
    TScriptType* type = &operand.Type();
    if (IsReal(type)) {
        ConstantValue result(*type);
        result.SetReal(-Required(operand.GetReal()));
        return result;
    }
    if (!IsInteger(type))
        Fail();
    const std::int64_t value = WrappingNegation(operand.Bits());
    if (value < 0 && RangeOf(type->BaseType).lowest == 0)
        type = &symbols_.FindBaseType(RangeOf(LongInt).Holds(value) ? LongInt : Int64);
    return {*type, value};
}

ConstantValue ConstantFolder::Convert(const ConstantValue& operand, TScriptType& type) const {
    const TScriptType* source = &operand.Type();
    const bool convertible = IsInteger(&type)
                                 ? IsInteger(source) || Is(source, Char, WideChar)
                                 : Is(&type, Char) && (IsInteger(source) || Is(source, Char));
    if (!convertible)
        Fail();
    return {type, operand.Bits()};
}

ConstantValue ConstantFolder::Compared(Operator op, std::partial_ordering order) const {
    switch (op) {
    case Operator::GreaterEqual: return Boolean(std::is_gteq(order));
    case Operator::LessEqual: return Boolean(std::is_lteq(order));
    case Operator::Greater: return Boolean(std::is_gt(order));
    case Operator::Less: return Boolean(std::is_lt(order));
    case Operator::Equal: return Boolean(std::is_eq(order));
    case Operator::NotEqual: return Boolean(std::is_neq(order));
    default: Fail();
    }
}

ConstantValue ConstantFolder::Boolean(bool value) const {
    return {*symbols_.BooleanType, value};
}

}  // namespace quillix::script
