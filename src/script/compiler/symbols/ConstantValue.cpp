#include "script/compiler/symbols/ConstantValue.h"

#include <climits>
#include <cmath>
#include <limits>

#include "platform/Utf8.h"
#include "script/compiler/symbols/Types.h"

namespace quillix::script {
namespace {

using enum BaseType;

std::int64_t Wrap(std::int64_t value, BaseType type) {
    switch (type) {
    case Byte:
    case Char: return static_cast<std::uint8_t>(value);
    case ShortInt: return static_cast<std::int8_t>(value);
    case Word:
    case WideChar: return static_cast<std::uint16_t>(value);
    case SmallInt: return static_cast<std::int16_t>(value);
    case LongWord: return static_cast<std::uint32_t>(value);
    case LongInt: return static_cast<std::int32_t>(value);
    default: return value;
    }
}

qsizetype ByteOf(std::int64_t member) {
    return member / CHAR_BIT;
}

char BitOf(std::int64_t member) {
    return static_cast<char>(1 << member % CHAR_BIT);
}

}  // namespace

ConstantValue::ConstantValue(TScriptType& type) : type_(&type) {
    if (const auto* set = type.As<TScriptSetType>())
        bytes_.fill('\0', set->ByteSize());
}

ConstantValue::ConstantValue(TScriptType& type, std::int64_t ordinal) : ConstantValue(type) {
    SetInt(ordinal);
}

std::optional<std::int64_t> ConstantValue::GetInt() const {
    if (IsInteger(type_) || Is(type_, Char, WideChar, Enum))
        return bits_;
    return std::nullopt;
}

std::optional<long double> ConstantValue::GetReal() const {
    if (Is(type_, Currency))
        return static_cast<long double>(bits_) / kCurrencyScale;
    if (IsReal(type_))
        return real_;
    if (IsInteger(type_) || Is(type_, Char, WideChar))
        return static_cast<long double>(bits_);
    return std::nullopt;
}

std::optional<QByteArray> ConstantValue::GetString() const {
    switch (type_->BaseType) {
    case String: return bytes_;
    case Char: return QByteArray(1, static_cast<char>(bits_));
    default: return std::nullopt;
    }
}

std::optional<QString> ConstantValue::GetWideString() const {
    if (const std::optional<QByteArray> narrow = GetString())
        return Widen(*narrow);
    switch (type_->BaseType) {
    case WideString: return wide_;
    case WideChar: return QString(QChar(static_cast<char16_t>(bits_)));
    default: return std::nullopt;
    }
}

void ConstantValue::SetInt(std::int64_t value) {
    if (IsReal(type_)) {
        SetReal(static_cast<long double>(value));
    } else {
        SetBits(value);
    }
}

bool ConstantValue::SetReal(long double value) {
    const auto fits = [](long double number, auto limit) { return std::fabs(number) <= limit; };
    switch (type_->BaseType) {
    case Currency: {
        const long double scaled = std::rint(value * kCurrencyScale);
        if (!fits(scaled, std::numeric_limits<std::int64_t>::max()))
            return false;
        bits_ = static_cast<std::int64_t>(scaled);
        return true;
    }
    case Single: real_ = static_cast<float>(value); break;
    case Double: real_ = static_cast<double>(value); break;
    default: real_ = value;
    }
    return std::isfinite(real_);
}

void ConstantValue::SetString(const QByteArray& value) {
    if (Is(type_, WideString)) {
        wide_ = Widen(value);
    } else if (Is(type_, Set)) {
        bytes_ = value.leftJustified(bytes_.size(), '\0', true);
    } else {
        bytes_ = value;
    }
}

void ConstantValue::SetWideString(const QString& value) {
    if (Is(type_, WideString)) {
        wide_ = value;
    } else {
        SetString(Narrow(value));
    }
}

void ConstantValue::SetBits(std::int64_t bits) {
    bits_ = Wrap(bits, type_->StoredType());
}

bool ConstantValue::Contains(std::int64_t member) const {
    return member >= 0 && ByteOf(member) < bytes_.size() &&
           (bytes_[ByteOf(member)] & BitOf(member)) != 0;
}

bool ConstantValue::Include(std::int64_t member) {
    const auto* set = type_->As<TScriptSetType>();
    if (!set || member < 0 || member >= set->BitSize())
        return false;
    bytes_[ByteOf(member)] |= BitOf(member);
    return true;
}

}  // namespace quillix::script
