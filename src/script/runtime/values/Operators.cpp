#include "script/runtime/values/Operators.h"

#include <algorithm>
#include <compare>
#include <cstdint>

#include "script/runtime/Limits.h"
#include "script/runtime/ScriptError.h"
#include "script/runtime/values/Access.h"
#include "script/runtime/values/Arithmetic.h"
#include "script/runtime/values/TextMemory.h"

namespace quillix::script {
namespace {

// Whether an order satisfies one of the six relations.
bool Satisfies(std::partial_ordering order, Comparison relation) {
    switch (relation) {
    case Comparison::GreaterEqual: return std::is_gteq(order);
    case Comparison::LessEqual: return std::is_lteq(order);
    case Comparison::Greater: return std::is_gt(order);
    case Comparison::Less: return std::is_lt(order);
    case Comparison::NotEqual: return std::is_neq(order);
    default: return std::is_eq(order);
    }
}

// Values of the program's types pay for their work; the few of the runtime's own need none.
void SpendWork(const Value& value, std::int64_t units) {
    if (ValueBudget* budget = value.Type().Budget)
        budget->SpendWork(units);
}

// Two texts are read up to where they differ, at most the shorter of them.
template <typename Text>
std::partial_ordering OrderOfTexts(const Value& left, const Text& a, const Text& b) {
    if (ValueBudget* budget = left.Type().Budget) {
        const qsizetype units = std::min(a.size(), b.size());
        budget->SpendTextWork(units * static_cast<qsizetype>(sizeof(typename Text::value_type)));
    }
    return a.compare(b) <=> 0;
}

// The text that a value holds, itself or in a Variant.
struct HeldText {
    bool present = false;
    bool wide = false;
    std::int64_t bytes = 0;
};

HeldText TextIn(const Value& value) {
    const Variant* variant = value.Holds<Variant>() ? &value.As<Variant>() : nullptr;
    if (value.Holds<QByteArray>() || (variant && variant->Holds<QByteArray>())) {
        const auto& text = variant ? std::get<QByteArray>(variant->data) : value.As<QByteArray>();
        return {true, false, text.size()};
    }
    if (value.Holds<QString>() || (variant && variant->Holds<QString>())) {
        const auto& text = variant ? std::get<QString>(variant->data) : value.As<QString>();
        return {true, true, text.size() * std::int64_t{sizeof(QChar)}};
    }
    return {};
}

// Texts in Variants of the other kind than the comparison's are converted first.
void SpendConversions(const Value& left, const Value& right, bool wide) {
    ValueBudget* budget = left.Type().Budget;
    if (!budget)
        return;
    for (const HeldText& text : {TextIn(left), TextIn(right)}) {
        if (text.present && text.wide != wide)
            budget->SpendConversionWork(text.bytes);
    }
}

// Two texts in Variants are compared as wide texts when either is one, and read like others.
void SpendOnVariantTexts(const Value& left, const Value& right) {
    const HeldText a = TextIn(left);
    const HeldText b = TextIn(right);
    if (!a.present || !b.present)
        return;
    SpendConversions(left, right, a.wide || b.wide);
    if (ValueBudget* budget = left.Type().Budget)
        budget->SpendTextWork(std::min(a.bytes, b.bytes));
}

bool IsBlank(const Value& value) {
    return value.Holds<Variant>() &&
           (value.As<Variant>().IsEmpty() || value.As<Variant>().IsNull());
}

// A Variant's text that is compared or calculated with a number is read as one first, as are
// two texts in any calculation but joining them.
void SpendOnVariantNumbers(const Value& left, const Value& right, bool textsStayTexts) {
    const HeldText a = TextIn(left);
    const HeldText b = TextIn(right);
    if ((a.present && b.present && textsStayTexts) || IsBlank(left) || IsBlank(right))
        return;
    if (ValueBudget* budget = left.Type().Budget)
        budget->SpendTextWork((a.bytes + b.bytes) * kVariantNumberFactor);
}

void SpendOnNumberIn(const Value& value) {
    if (ValueBudget* budget = value.Type().Budget; budget && !IsBlank(value))
        budget->SpendTextWork(TextIn(value).bytes * kVariantNumberFactor);
}

// Reading a value of the other kind of text pays for converting it (see ValueToAnsiString).
std::partial_ordering OrderOfAnsiTexts(const Value& left, const Value& right) {
    return OrderOfTexts(left, ValueToAnsiString(left), ValueToAnsiString(right));
}

// A Currency is a decimal fraction. It takes the precision of the real beside it, so that 0.1 is
// the same number in both.
long double RealBeside(const Value& number, const Value& other) {
    const long double real = GetReal(number);
    if (!number.Holds<Currency>())
        return real;
    if (other.Base() == BaseType::Single)
        return static_cast<float>(real);
    const bool besideDouble = other.Base() == BaseType::Double || other.Holds<Variant>();
    return besideDouble ? static_cast<double>(real) : real;
}

std::partial_ordering OrderOfNumbers(const Value& left, const Value& right) {
    if (left.Base() == BaseType::Byte && right.Holds<QByteArray>())
        return OrderOfAnsiTexts(left, right);
    if (left.IsInteger() && right.Holds<char16_t>())
        return GetInt64(left) <=> GetInt64(right);
    if (left.Holds<Currency>() || right.Holds<Currency>())
        return RealBeside(left, right) <=> RealBeside(right, left);
    if (right.Holds<Variant>()) {
        // As in an assignment, an unsigned integer takes a text for a character.
        if (left.IsInteger() && !left.Type().SignBit && right.As<Variant>().IsText())
            return GetUInt(left) <=> GetUInt(right);
        SpendOnVariantNumbers(left, right, true);
        return CompareVariants(ValueToVariant(left), right.As<Variant>());
    }
    if (!left.IsInteger() || !right.IsInteger())
        SpendWork(left, kRealWork);
    return GetReal(left) <=> GetReal(right);
}

std::partial_ordering OrderOf(const Value& left, const Value& right) {
    if (left.Holds<char16_t>() && left.Base() == right.Base())
        return left.As<char16_t>() <=> right.As<char16_t>();  // without making two texts
    switch (left.Base()) {
    case BaseType::String:
    case BaseType::PChar:
    case BaseType::Char: return OrderOfAnsiTexts(left, right);
    case BaseType::WideString:
    case BaseType::WideChar:
        return OrderOfTexts(left, ValueToWideString(left), ValueToWideString(right));
    case BaseType::Variant:
        SpendOnVariantTexts(left, right);
        SpendOnVariantNumbers(left, right, true);
        return CompareVariants(left.As<Variant>(), ValueToVariant(right));
    default: RequireFit(IsNumeric(left.Base())); return OrderOfNumbers(left, right);
    }
}

bool CompareSets(const Value& left, const Value& right, Comparison relation) {
    RequireFit(&left.Type() == &right.Type());
    const auto& a = left.As<SetBits>();
    const auto& b = right.As<SetBits>();
    switch (relation) {
    case Comparison::GreaterEqual: return (a | b) == a;
    case Comparison::LessEqual: return (a | b) == b;
    case Comparison::NotEqual: return a != b;
    default: RequireFit(relation == Comparison::Equal); return a == b;
    }
}

template <typename Content>
bool CompareIdentities(const Value& left, const Value& right, Comparison relation) {
    RequireFit(left.Base() == right.Base());
    RequireFit(relation == Comparison::Equal || relation == Comparison::NotEqual);
    return (left.As<Content>() == right.As<Content>()) == (relation == Comparison::Equal);
}

bool IsMember(const Value& element, const Value& set) {
    RequireFit(set.Holds<SetBits>());
    const std::uint32_t bit = GetUInt(element);
    if (bit >= set.Type().BitCount)
        RaiseError(ErrorCode::OutOfRecordRange);
    return set.As<SetBits>()[bit];
}

void CalculateCurrency(Currency& left, const Value& right, Calculation operation) {
    if (operation == Calculation::Add || operation == Calculation::Subtract) {
        left.scaled = CalculateInt64(left.scaled, GetCurrency(right).scaled, operation);
    } else {
        left.scaled = RoundToInt64(
            CalculateReal(static_cast<long double>(left.scaled), GetReal(right), operation));
    }
}

template <typename Text>
void AppendText(Value& left, const Text& tail) {
    const qsizetype length = left.As<Text>().size();
    TextToChange<Text>(left, length + tail.size(), tail.size()).append(tail);
}

// A single character is appended without becoming a text first.
void AppendToString(Value& left, const Value& right) {
    if (right.Base() == BaseType::Char) {
        TextToChange<QByteArray>(left, left.As<QByteArray>().size() + 1, 1)
            .append(static_cast<char>(right.As<char16_t>()));
    } else {
        AppendText(left, ValueToAnsiString(right));
    }
}

void AppendToWideString(Value& left, const Value& right) {
    constexpr char16_t kLastAscii = 0x7F;
    if (right.Base() == BaseType::WideChar ||
        (right.Base() == BaseType::Char && right.As<char16_t>() <= kLastAscii)) {
        TextToChange<QString>(left, left.As<QString>().size() + 1, 1)
            .append(QChar(right.As<char16_t>()));
    } else {
        AppendText(left, ValueToWideString(right));
    }
}

void CalculateSets(Value& left, const Value& right, Calculation operation) {
    RequireFit(&left.Type() == &right.Type());
    auto& a = left.As<SetBits>();
    const auto& b = right.As<SetBits>();
    switch (operation) {
    case Calculation::Add: a |= b; break;
    case Calculation::Subtract: a &= ~b; break;
    default: RequireFit(operation == Calculation::Multiply); a &= b;
    }
}

}  // namespace

bool CompareValues(const Value& left, const Value& right, Comparison relation) {
    if (relation == Comparison::In)
        return IsMember(left, right);
    if (relation == Comparison::Is) {
        // The host describes no classes, so no object is known to be of one.
        RequireFit(left.Base() == BaseType::Class && right.Base() == BaseType::LongWord);
        return false;
    }
    RequireFit(relation <= Comparison::Equal);
    switch (left.Base()) {
    case BaseType::Set: return CompareSets(left, right, relation);
    case BaseType::ProcPtr: return CompareIdentities<ProcPointer>(left, right, relation);
    case BaseType::Class:
    case BaseType::Interface: return CompareIdentities<InterfacePtr>(left, right, relation);
    default: return Satisfies(OrderOf(left, right), relation);
    }
}

void CalculateValues(Value& left, const Value& right, Calculation operation) {
    RequireFit(operation < Calculation::As);
    switch (left.Base()) {
    case BaseType::Single:
    case BaseType::Double:
    case BaseType::Extended:
        SpendWork(left, kRealWork);
        return SetReal(left, CalculateReal(GetReal(left), GetReal(right), operation));
    case BaseType::Currency:
        SpendWork(left, kRealWork);
        return CalculateCurrency(left.As<Currency>(), right, operation);
    case BaseType::Char:
    case BaseType::WideChar:
        RequireFit(operation == Calculation::Add || operation == Calculation::Subtract);
        return SetInt64(left, CalculateInt64(GetInt64(left), GetUInt(right), operation));
    case BaseType::String:
    case BaseType::PChar:
        RequireFit(operation == Calculation::Add);
        return AppendToString(left, right);
    case BaseType::WideString:
        RequireFit(operation == Calculation::Add);
        return AppendToWideString(left, right);
    case BaseType::Variant:
        left.Type().Budget->SpendWork(kVariantWork);
        SpendOnVariantNumbers(left, right, operation == Calculation::Add);
        return PayAndStore(left,
                           CalculateVariants(left.As<Variant>(), ValueToVariant(right), operation));
    case BaseType::Set: return CalculateSets(left, right, operation);
    default:
        RequireFit(left.IsInteger());
        SetInt64(left, CalculateInteger(left.Type(), GetInt64(left), GetInt64(right), operation));
    }
}

void NegateValue(Value& value) {
    if (value.Holds<long double>()) {
        value.As<long double>() = -value.As<long double>();
    } else if (value.Holds<Currency>()) {
        auto& scaled = value.As<Currency>().scaled;
        scaled = CalculateInt64(0, scaled, Calculation::Subtract);
    } else if (value.Holds<Variant>()) {
        SpendOnNumberIn(value);
        try {
            value.As<Variant>() = NegateVariant(value.As<Variant>());
        } catch (const EVariantError&) {
            RaiseError(ErrorCode::TypeMismatch);
        }
    } else {
        RequireFit(value.IsInteger());
        SetInt64(value, CalculateInt64(0, GetInt64(value), Calculation::Subtract));
    }
}

void NotValue(Value& value) {
    if (value.Holds<Variant>()) {
        SpendOnNumberIn(value);
        try {
            value.As<Variant>() = {std::is_eq(CompareVariants(value.As<Variant>(), Variant{0}))};
        } catch (const EVariantError&) {
            RaiseError(ErrorCode::TypeMismatch);
        }
    } else {
        RequireFit(value.IsInteger());
        SetInt64(value, GetInt64(value) == 0);
    }
}

void ComplementValue(Value& value) {
    if (value.Holds<Variant>()) {
        SpendOnNumberIn(value);
        value.As<Variant>() = ComplementVariant(value.As<Variant>());
    } else {
        RequireFit(value.IsInteger());
        SetInt64(value, ~GetInt64(value));
    }
}

}  // namespace quillix::script
