#include "script/runtime/values/Access.h"

#include <utility>
#include <vector>

#include "platform/Utf8.h"
#include "script/runtime/Limits.h"
#include "script/runtime/ScriptError.h"
#include "script/runtime/values/Arithmetic.h"
#include "script/runtime/values/TextMemory.h"

namespace quillix::script {
namespace {

std::uint32_t CharacterCode(const Variant& text) {
    if (const auto* narrow = std::get_if<QByteArray>(&text.data); narrow && narrow->size() == 1)
        return static_cast<unsigned char>(narrow->front());
    if (const auto* wide = std::get_if<QString>(&text.data); wide && wide->size() == 1)
        return wide->front().unicode();
    RaiseTypeMismatch();
}

// A value that becomes the other kind of text, or a number read from a Variant's text, goes
// through each unit of it on the way: the owner of the value pays for that.
void SpendOnConverting(const Value& value, std::int64_t bytes, std::int64_t factor) {
    if (ValueBudget* budget = value.Type().Budget; budget && bytes != 0)
        budget->SpendTextWork(bytes * factor);
}

std::int64_t BytesOfText(const Variant& variant) {
    if (const auto* narrow = std::get_if<QByteArray>(&variant.data))
        return narrow->size();
    if (const auto* wide = std::get_if<QString>(&variant.data))
        return wide->size() * std::int64_t{sizeof(QChar)};
    return 0;
}

const Variant& NumberSource(const Value& value) {
    const Variant& variant = value.As<Variant>();
    SpendOnConverting(value, BytesOfText(variant), kVariantNumberFactor);
    return variant;
}

// A Variant that becomes a text pays for the conversion that this takes: from the other kind of
// text, or from a real number or a date, whose digits are written.
void SpendOnVariantText(const Value& value, bool wide) {
    const Variant& variant = value.As<Variant>();
    if (variant.Holds<double>() || variant.Holds<Variant::Date>()) {
        if (ValueBudget* budget = value.Type().Budget)
            budget->SpendWork(kNumberTextWork);
    } else if (wide ? variant.Holds<QByteArray>() : variant.Holds<QString>()) {
        SpendOnConverting(value, BytesOfText(variant), kScanFactor);
    }
}

bool IsDispatchType(const TScriptTypeRec& type) {
    return type.BaseType == BaseType::Interface && type.ExportedName == "IDISPATCH";
}

Variant ScalarToVariant(const Value& v) {
    const QByteArray& typeName = v.Type().ExportedName;
    switch (v.Base()) {
    case BaseType::Byte:
    case BaseType::ShortInt:
    case BaseType::Word:
    case BaseType::SmallInt:
    case BaseType::LongWord:
    case BaseType::LongInt:
        return typeName == "BOOLEAN" ? Variant{GetInt64(v) != 0}
                                     : Variant::FromInteger(GetInt64(v));
    case BaseType::Int64: return {GetInt64(v)};
    case BaseType::Single:
    case BaseType::Double:
    case BaseType::Extended: {
        const auto number = NarrowReal<double>(GetReal(v));
        return typeName == "TDATETIME" ? Variant{Variant::Date{number}} : Variant{number};
    }
    case BaseType::String:
    case BaseType::PChar:
    case BaseType::Char: return {ValueToAnsiString(v)};
    case BaseType::WideString:
    case BaseType::WideChar: return {ValueToWideString(v)};
    case BaseType::Variant: return v.As<Variant>();
    default: RequireFit(IsDispatchType(v.Type())); return {v.As<InterfacePtr>()};
    }
}

// Adds the bytes of each new buffer to `made`. An array whose rows share their elements can stand
// for far more values than the program holds, so the sum is checked on the way.
Variant MakeVariant(const Value& value, std::size_t& made) {
    Variant variant;
    if (value.Type().ElementType) {
        std::vector<Variant> elements;
        elements.reserve(value.PartCount());
        for (std::size_t i = 0; i < value.PartCount(); ++i) {
            const Value& element = (*value.Parts())[i];
            const Value& target = Followed(element);
            // Such a target could lead back to this array.
            RequireFit(&target == &element || !target.Type().HoldsPointers);
            elements.push_back(MakeVariant(target, made));
            if (made > kMaxConversionBytes)
                RaiseError(ErrorCode::OutOfMemory);
        }
        variant = Variant::FromArray(std::move(elements));
    } else {
        variant = ScalarToVariant(value);
    }
    const Buffer buffer = BufferOf(variant);
    made += buffer.isShared ? 0 : buffer.bytes;
    return variant;
}

void AssignVariant(Value& dest, const Value& source) {
    std::size_t made = 0;
    Variant variant = MakeVariant(source, made);
    dest.Type().Budget->SpendBytes(made);
    dest.Type().Budget->SpendWork(kVariantWork);
    dest.Type().Budget->SpendTextWork(static_cast<std::int64_t>(made));
    dest.As<Variant>() = std::move(variant);
}

// A text that the source still holds costs nothing.
template <typename Text>
void AssignText(Value& dest, Text text) {
    if (text.isDetached()) {
        PayAndStore(dest, std::move(text));
    } else {
        dest.As<Text>() = std::move(text);
    }
}

// A PChar's text ends at its first zero. Without one inside, a string or PChar that is given it
// shares its units, as a PChar given a string does, so that native code that is handed a PChar
// variable through such a copy fills the variable's own.
QByteArray AnsiTextToAssign(const Value& source) {
    if (source.Base() != BaseType::PChar)
        return ValueToAnsiString(source);
    const QByteArray& text = source.As<QByteArray>();
    const auto length = static_cast<qsizetype>(qstrlen(text.constData()));
    return length == text.size() ? text : QByteArray(text.constData(), length);
}

void AssignArray(Value& dest, const Value& source) {
    RequireFit(source.Type().ElementType == dest.Type().ElementType);
    if (source.Base() == BaseType::Array) {
        dest.As<BlockPtr>() = source.As<BlockPtr>();
        return;
    }
    Value copy(dest.Type());
    SetArrayLength(copy, source.Type().ElementCount);
    for (std::size_t i = 0; i < copy.PartCount(); ++i)
        (*copy.Parts())[i].CopyFrom((*source.Parts())[i]);
    dest = std::move(copy);
}

void AssignProcPointer(Value& dest, const Value& source) {
    if (source.Base() == BaseType::LongWord) {
        SetInt(dest, GetInt(source));
    } else if (source.Base() == BaseType::ProcPtr) {
        dest.As<ProcPointer>() = source.As<ProcPointer>();
    } else {
        RaiseTypeMismatch();
    }
}

InterfacePtr InterfaceFrom(const Value& source, const TScriptTypeRec& wanted) {
    if (source.Base() == BaseType::Variant && IsDispatchType(wanted))
        return source.As<Variant>().ToDispatch();
    RequireFit(source.Holds<InterfacePtr>());
    const auto& object = source.As<InterfacePtr>();
    if (source.Base() == BaseType::Interface)
        return object;
    InterfacePtr offered = object ? object->QueryInterface(wanted.InterfaceId) : nullptr;
    if (!offered)
        RaiseError(ErrorCode::InterfaceNotSupported);
    return offered;
}

}  // namespace

const Value& Followed(const Value& value) {
    if (value.Base() != BaseType::Pointer)
        return value;
    const Value* target = value.Target();
    if (!target)
        RaiseTypeMismatch();
    return *target;
}

Value& Followed(Value& value) {
    return const_cast<Value&>(Followed(std::as_const(value)));
}

std::uint32_t GetUInt(const Value& value) {
    const Value& v = Followed(value);
    if (v.Holds<Variant>() && v.As<Variant>().IsText())
        return CharacterCode(v.As<Variant>());
    return static_cast<std::uint32_t>(GetInt64(v));
}

std::int32_t GetInt(const Value& value) {
    return static_cast<std::int32_t>(GetInt64(value));
}

std::int64_t GetInt64(const Value& value) {
    const Value& v = Followed(value);
    if (v.IsInteger())
        return v.As<std::int64_t>();
    if (v.Holds<char16_t>())
        return v.As<char16_t>();
    if (v.Holds<Variant>())
        return NumberSource(v).ToInt64();
    RaiseTypeMismatch();
}

long double GetReal(const Value& value) {
    const Value& v = Followed(value);
    if (v.Holds<long double>())
        return v.As<long double>();
    if (v.IsInteger())
        return static_cast<long double>(v.As<std::int64_t>());
    if (v.Holds<Currency>())
        return static_cast<long double>(v.As<Currency>().scaled) / kCurrencyScale;
    if (v.Holds<Variant>())
        return NumberSource(v).ToReal();
    RaiseTypeMismatch();
}

Currency GetCurrency(const Value& value) {
    const Value& v = Followed(value);
    return v.Holds<Currency>() ? v.As<Currency>()
                               : Currency{RoundToInt64(GetReal(v) * kCurrencyScale)};
}

QByteArray ValueToAnsiString(const Value& value) {
    const Value& v = Followed(value);
    switch (v.Base()) {
    case BaseType::String: return v.As<QByteArray>();
    case BaseType::PChar: return v.As<QByteArray>().constData();
    case BaseType::Byte:
    case BaseType::Char: return QByteArray(1, static_cast<char>(GetInt(v)));
    case BaseType::WideString:
    case BaseType::WideChar: {
        const QString wide = ValueToWideString(v);
        SpendOnConverting(v, wide.size() * std::int64_t{sizeof(QChar)}, kScanFactor);
        return Narrow(wide);
    }
    case BaseType::Variant: SpendOnVariantText(v, false); return v.As<Variant>().ToAnsiString();
    default: RaiseTypeMismatch();
    }
}

QString ValueToWideString(const Value& value) {
    const Value& v = Followed(value);
    switch (v.Base()) {
    case BaseType::WideString: return v.As<QString>();
    case BaseType::Word:
    case BaseType::WideChar: return QChar(static_cast<char16_t>(GetInt(v)));
    case BaseType::Variant: SpendOnVariantText(v, true); return v.As<Variant>().ToWideString();
    default: {
        const QByteArray narrow = ValueToAnsiString(v);
        SpendOnConverting(v, narrow.size(), kScanFactor);
        return Widen(narrow);
    }
    }
}

Variant ValueToVariant(const Value& value) {
    std::size_t made = 0;
    return MakeVariant(Followed(value), made);
}

void SetInt(Value& value, std::int32_t number) {
    Value& v = Followed(value);
    if (v.Holds<Variant>()) {
        v.As<Variant>() = {number};
    } else if (v.Holds<ProcPointer>()) {
        v.As<ProcPointer>() = {.number = static_cast<std::uint32_t>(number)};
    } else {
        SetInt64(v, number);
    }
}

void SetInt64(Value& value, std::int64_t number) {
    Value& v = Followed(value);
    if (v.IsInteger()) {
        v.As<std::int64_t>() = v.Type().Wrap(number);
    } else if (v.Base() == BaseType::Char) {
        v.As<char16_t>() = static_cast<std::uint8_t>(number);
    } else if (v.Base() == BaseType::WideChar) {
        v.As<char16_t>() = static_cast<char16_t>(number);
    } else if (v.Holds<Variant>()) {
        v.As<Variant>() = {number};
    } else {
        SetReal(v, static_cast<long double>(number));
    }
}

void SetReal(Value& value, long double number) {
    Value& v = Followed(value);
    switch (v.Base()) {
    case BaseType::Single: v.As<long double>() = NarrowReal<float>(number); break;
    case BaseType::Double: v.As<long double>() = NarrowReal<double>(number); break;
    case BaseType::Extended: v.As<long double>() = number; break;
    case BaseType::Currency: v.As<Currency>() = {RoundToInt64(number * kCurrencyScale)}; break;
    case BaseType::Variant: v.As<Variant>() = {NarrowReal<double>(number)}; break;
    default: RaiseTypeMismatch();
    }
}

void SetAnsiString(Value& value, QByteArray text) {
    Value& v = Followed(value);
    switch (v.Base()) {
    case BaseType::String:
    case BaseType::PChar: PayAndStore(v, std::move(text)); break;
    case BaseType::WideString:
        SpendOnConverting(v, text.size(), kScanFactor);
        PayAndStore(v, Widen(text));
        break;
    case BaseType::Variant: PayAndStore(v, Variant{std::move(text)}); break;
    default: RaiseTypeMismatch();
    }
}

void WideStringToValue(Value& value, QString text) {
    Value& v = Followed(value);
    switch (v.Base()) {
    case BaseType::WideString: PayAndStore(v, std::move(text)); break;
    case BaseType::Variant: PayAndStore(v, Variant{std::move(text)}); break;
    default:
        SpendOnConverting(v, text.size() * std::int64_t{sizeof(QChar)}, kScanFactor);
        SetAnsiString(v, Narrow(text));
    }
}

void AssignValue(Value& dest, const Value& source) {
    Value& to = Followed(dest);
    const Value& from = Followed(source);
    // Reading a Variant takes as long as making one.
    if (from.Base() == BaseType::Variant && to.Base() != BaseType::Variant && to.Type().Budget)
        to.Type().Budget->SpendWork(kVariantWork);
    switch (to.Base()) {
    case BaseType::Byte:
    case BaseType::Word:
    case BaseType::Char:
    case BaseType::WideChar: return SetInt64(to, GetUInt(from));
    case BaseType::ShortInt:
    case BaseType::SmallInt:
    case BaseType::LongWord:
    case BaseType::LongInt:
    case BaseType::Int64: return SetInt64(to, GetInt64(from));
    case BaseType::Single:
    case BaseType::Double:
    case BaseType::Extended: return SetReal(to, GetReal(from));
    case BaseType::Currency: to.As<Currency>() = GetCurrency(from); return;
    case BaseType::String:
    case BaseType::PChar: return AssignText(to, AnsiTextToAssign(from));
    case BaseType::WideString: return AssignText(to, ValueToWideString(from));
    case BaseType::Variant: return AssignVariant(to, from);
    case BaseType::Array: return AssignArray(to, from);
    case BaseType::ProcPtr: return AssignProcPointer(to, from);
    case BaseType::Interface: to.As<InterfacePtr>() = InterfaceFrom(from, to.Type()); return;
    case BaseType::Class: RequireFit(from.Base() == BaseType::Class); return to.CopyFrom(from);
    case BaseType::Record:
    case BaseType::StaticArray:
    case BaseType::Set: RequireFit(&from.Type() == &to.Type()); return to.CopyFrom(from);
    default: RaiseError(ErrorCode::TypeMismatch);
    }
}

void AssignConstant(Value& dest, const Value& constant) {
    AssignValue(dest, constant);
    Value& to = Followed(dest);
    QByteArray* text = nullptr;
    if (to.Holds<QByteArray>()) {
        text = &to.As<QByteArray>();
    } else if (to.Holds<Variant>()) {
        text = std::get_if<QByteArray>(&to.As<Variant>().data);
    }
    if (text && !text->isEmpty() && !text->isDetached()) {
        to.Type().Budget->SpendBytes(static_cast<std::size_t>(text->size()));
        to.Type().Budget->SpendTextWork(text->size());
        text->detach();
    }
}

}  // namespace quillix::script
