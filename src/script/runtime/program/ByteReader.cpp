#include "script/runtime/program/ByteReader.h"

#include <bit>
#include <climits>
#include <cmath>

#include <QtEndian>

#include "script/runtime/values/Access.h"

namespace quillix::script {

QByteArrayView ByteReader::Bytes(qsizetype count) {
    if (count > bytes_.size() - position_)
        RaiseError(onShortRead_);
    position_ += count;
    return bytes_.sliced(position_ - count, count);
}

Value ByteReader::Constant(const TScriptTypeRec& type) {
    if (type.BaseType == BaseType::Record || type.ElementType)
        RaiseError(ErrorCode::InvalidType);  // before a large one is made in vain
    Value value(type);
    switch (type.BaseType) {
    case BaseType::Single: value.As<long double>() = std::bit_cast<float>(U32()); break;
    case BaseType::Double: value.As<long double>() = std::bit_cast<double>(Unsigned(8)); break;
    case BaseType::Extended: value.As<long double>() = Extended(); break;
    case BaseType::Currency: value.As<Currency>() = {static_cast<std::int64_t>(Unsigned(8))}; break;
    case BaseType::String:
    case BaseType::PChar: value.As<QByteArray>() = Text(); break;
    case BaseType::WideString: value.As<QString>() = WideText(); break;
    case BaseType::ProcPtr: value.As<ProcPointer>().number = U32(); break;
    case BaseType::Set: value.As<SetBits>() = Set(type); break;
    default:
        if (!value.IsInteger() && !value.Holds<char16_t>())
            RaiseError(ErrorCode::InvalidType);
        SetInt64(value, static_cast<std::int64_t>(Unsigned(type.Size)));
    }
    return value;
}

std::uint64_t ByteReader::Unsigned(qsizetype size) {
    const QByteArrayView bytes = Bytes(size);
    std::uint64_t number = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        number = number << CHAR_BIT | static_cast<std::uint8_t>(*byte);
    return number;
}

// A 64-bit significand with its leading bit, then 15 bits of exponent and the sign.
long double ByteReader::Extended() {
    constexpr int kSignBit = 0x8000;
    constexpr int kBias = 16383 + 63;
    const auto significand = static_cast<long double>(Unsigned(8));
    const auto top = static_cast<int>(Unsigned(2));
    const long double size = std::ldexp(significand, std::max(top & ~kSignBit, 1) - kBias);
    return top & kSignBit ? -size : size;
}

QString ByteReader::WideText() {
    const qsizetype length = U32();
    const QByteArrayView units = Bytes(2 * length);
    QString text(length, Qt::Uninitialized);
    if (length > 0)
        qFromLittleEndian<quint16>(units.data(), length, text.data());
    return text;
}

SetBits ByteReader::Set(const TScriptTypeRec& type) {
    SetBits bits;
    for (std::size_t i = 0; i < type.ByteSize(); ++i)
        bits |= SetBits(U8()) << i * CHAR_BIT;
    return bits;
}

}  // namespace quillix::script
