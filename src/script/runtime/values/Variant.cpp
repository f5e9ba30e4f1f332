#include "script/runtime/values/Variant.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "platform/Conversions.h"
#include "platform/DateTime.h"
#include "platform/Utf8.h"
#include "script/common/ScriptUtils.h"
#include "script/runtime/Limits.h"
#include "script/runtime/ScriptError.h"
#include "script/runtime/values/Arithmetic.h"

namespace quillix::script {
namespace {

struct Kind {
    VarType type;
    const char* name;
};

// In the order of Variant::data.
constexpr std::array<Kind, std::variant_size_v<decltype(Variant::data)>> kKinds{{
    {VarType::Empty, "Empty"},
    {VarType::Null, "Null"},
    {VarType::Integer, "Integer"},
    {VarType::Double, "Double"},
    {VarType::Date, "Date"},
    {VarType::OleStr, "OleStr"},
    {VarType::Dispatch, "Dispatch"},
    {VarType::Boolean, "Boolean"},
    {VarType::Int64, "Int64"},
    {VarType::String, "String"},
    {VarType::ArrayOfVariant, "Array"},
}};

[[noreturn]] void RaiseCannotConvert(const Variant& value, const char* wanted) {
    throw EVariantError(QStringLiteral("A variant of type %1 cannot be converted to %2")
                            .arg(kKinds[value.data.index()].name, wanted));
}

// Extended holds every Int64 exactly, so one field serves both kinds.
struct Number {
    long double value = 0;
    bool isInteger = true;
};

std::optional<Number> ParseNumber(const QString& text) {
    const QString trimmed = Trim(text);
    if (const auto integer = TryStrToInt64(trimmed))
        return Number{static_cast<long double>(*integer)};
    const QByteArray upper = FastUppercase(Narrow(trimmed));
    if (upper == "TRUE" || upper == "FALSE")
        return Number{upper == "TRUE" ? 1.0L : 0.0L};
    try {
        return Number{ScriptStrToFloat(upper), false};
    } catch (const Exception&) {
        return std::nullopt;
    }
}

Number NumberOf(const Variant& value) {
    const auto integer = [](std::int64_t n) { return Number{static_cast<long double>(n)}; };
    switch (value.Type()) {
    case VarType::Empty: return {};
    case VarType::Boolean: return integer(std::get<bool>(value.data));
    case VarType::Integer: return integer(std::get<std::int32_t>(value.data));
    case VarType::Int64: return integer(std::get<std::int64_t>(value.data));
    case VarType::Double: return {std::get<double>(value.data), false};
    case VarType::Date: return {std::get<Variant::Date>(value.data).days, false};
    case VarType::String:
    case VarType::OleStr:
        if (const auto number = ParseNumber(value.ToWideString()))
            return *number;
        break;
    default: break;
    }
    RaiseCannotConvert(value, "a number");
}

bool AreTexts(const Variant& left, const Variant& right) {
    return (left.IsText() && (right.IsText() || right.IsEmpty())) ||
           (left.IsEmpty() && right.IsText());
}

bool IsEitherWide(const Variant& left, const Variant& right) {
    return left.Holds<QString>() || right.Holds<QString>();
}

template <typename Text>
Variant Joined(Text left, const Text& right) {
    RequireTextLength(left.size() + right.size());
    left.append(right);
    return {std::move(left)};
}

bool IsRealOperation(const Number& left, const Number& right, Calculation operation) {
    switch (operation) {
    case Calculation::Add:
    case Calculation::Subtract:
    case Calculation::Multiply: return !left.isInteger || !right.isInteger;
    case Calculation::Divide: return !left.isInteger;
    default: return false;
    }
}

// Moving a date gives a date; the distance between two is a plain number.
bool GivesDate(const Variant& left, const Variant& right, Calculation operation) {
    const bool leftIsDate = left.Holds<Variant::Date>();
    const bool rightIsDate = right.Holds<Variant::Date>();
    return (operation == Calculation::Add && (leftIsDate || rightIsDate)) ||
           (operation == Calculation::Subtract && leftIsDate && !rightIsDate);
}

Variant CalculateOnIntegers(const Variant& left, const Variant& right, Calculation operation) {
    const std::int64_t a = left.ToInt64();
    const std::int64_t b = right.ToInt64();
    if (left.Holds<std::int64_t>() || right.Holds<std::int64_t>())
        return {CalculateInt64(a, b, operation)};
    if (operation == Calculation::ShiftLeft || operation == Calculation::ShiftRight)
        return Variant::FromInteger(CalculateInteger(PlainIntegerType(), a, b, operation));
    const std::int64_t result = CalculateInt64(a, b, operation);
    if (left.Holds<bool>() && right.Holds<bool>() && operation >= Calculation::And)
        return {result != 0};
    return Variant::FromInteger(result);
}

}  // namespace

Variant Variant::FromInteger(std::int64_t number) {
    if (std::in_range<std::int32_t>(number))
        return {static_cast<std::int32_t>(number)};
    return {number};
}

Variant Variant::FromArray(std::vector<Variant> elements) {
    int depth = 1;
    for (const Variant& element : elements) {
        if (const auto* inner = std::get_if<Array>(&element.data))
            depth = std::max(depth, inner->depth + 1);
    }
    if (depth > kMaxVariantDepth)
        RaiseError(ErrorCode::OutOfMemory);
    return {Array{std::make_shared<const std::vector<Variant>>(std::move(elements)), depth}};
}

VarType Variant::Type() const {
    return kKinds[data.index()].type;
}

std::int64_t Variant::ToInt64() const {
    return RoundToInt64(ToReal());
}

long double Variant::ToReal() const {
    return NumberOf(*this).value;
}

QByteArray Variant::ToAnsiString() const {
    return Holds<QByteArray>() ? std::get<QByteArray>(data) : Narrow(ToWideString());
}

QString Variant::ToWideString() const {
    switch (Type()) {
    case VarType::Empty: return {};
    case VarType::Boolean: return std::get<bool>(data) ? "True" : "False";
    case VarType::Integer:
    case VarType::Int64: return QString::number(ToInt64());
    case VarType::Double: return FloatToStr(std::get<double>(data));
    case VarType::Date: return DateTimeToStr(std::get<Date>(data).days);
    case VarType::String: return Widen(std::get<QByteArray>(data));
    case VarType::OleStr: return std::get<QString>(data);
    default: RaiseCannotConvert(*this, "a string");
    }
}

InterfacePtr Variant::ToDispatch() const {
    if (IsEmpty())
        return nullptr;
    if (!Holds<InterfacePtr>())
        RaiseCannotConvert(*this, "an object");
    return std::get<InterfacePtr>(data);
}

Variant CalculateVariants(const Variant& left, const Variant& right, Calculation operation) {
    if (left.IsNull() || right.IsNull())
        return {Variant::Null{}};
    if (operation == Calculation::Add && AreTexts(left, right)) {
        return IsEitherWide(left, right) ? Joined(left.ToWideString(), right.ToWideString())
                                         : Joined(left.ToAnsiString(), right.ToAnsiString());
    }
    const Number a = NumberOf(left);
    const Number b = NumberOf(right);
    if (!IsRealOperation(a, b, operation))
        return CalculateOnIntegers(left, right, operation);
    const auto result = NarrowReal<double>(CalculateReal(a.value, b.value, operation));
    return GivesDate(left, right, operation) ? Variant{Variant::Date{result}} : Variant{result};
}

Variant NegateVariant(const Variant& value) {
    return CalculateVariants(value, Variant::FromInteger(-1), Calculation::Multiply);
}

Variant ComplementVariant(const Variant& value) {
    const Variant allBits = value.Holds<bool>() ? Variant{true} : Variant::FromInteger(-1);
    return CalculateVariants(value, allBits, Calculation::Xor);
}

std::partial_ordering CompareVariants(const Variant& left, const Variant& right) {
    if (left.IsNull() || right.IsNull())
        return !left.IsNull() <=> !right.IsNull();
    if (!AreTexts(left, right))
        return left.ToReal() <=> right.ToReal();
    if (IsEitherWide(left, right))
        return left.ToWideString().compare(right.ToWideString()) <=> 0;
    return left.ToAnsiString().compare(right.ToAnsiString()) <=> 0;
}

}  // namespace quillix::script
