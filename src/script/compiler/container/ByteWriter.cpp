#include "script/compiler/container/ByteWriter.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>

#include <QtEndian>

#include "script/compiler/symbols/ConstantValue.h"
#include "script/compiler/symbols/Types.h"

namespace quillix::script {

void ByteWriter::WriteText(QByteArrayView text) {
    WriteLong(static_cast<std::uint32_t>(text.size()));
    WriteData(text);
}

void ByteWriter::WriteVariant(const ConstantValue& value) {
    using enum BaseType;
    WriteLong(value.Type().FinalTypeNo);

    const BaseType stored = value.Type().StoredType();
    const long double real = value.GetReal().value_or(0);
    switch (stored) {
    case Single: WriteLong(std::bit_cast<std::uint32_t>(static_cast<float>(real))); break;
    case Double:
        WriteInteger(std::bit_cast<std::uint64_t>(static_cast<double>(real)), sizeof(double));
        break;
    case Extended: WriteExtended(real); break;
    case String:
    case PChar: WriteText(value.GetString().value_or(QByteArray())); break;
    case WideString: {
        const QString text = value.GetWideString().value_or(QString());
        WriteLong(static_cast<std::uint32_t>(text.size()));
        for (const QChar unit : text)
            WriteInteger(unit.unicode(), sizeof(char16_t));
        break;
    }
    case Set: WriteData(value.SetBytes()); break;
    case ProcPtr: WriteLong(static_cast<std::uint32_t>(value.Bits())); break;
    default:
        if (IsNumeric(stored) || stored == Char || stored == WideChar)
            WriteInteger(static_cast<std::uint64_t>(value.Bits()), ValueSize(stored));
    }
}

void ByteWriter::PatchLong(std::uint32_t offset, std::uint32_t value) {
    qToLittleEndian(value, data_.data() + offset);
}

void ByteWriter::WriteInteger(std::uint64_t value, std::uint32_t size) {
    for (std::uint32_t i = 0; i < size; ++i)
        WriteByte(static_cast<std::uint8_t>(value >> i * CHAR_BIT));
}

// Built from the number's parts, as long double is not this format on every processor.
void ByteWriter::WriteExtended(long double value) {
    constexpr int kSignificandBits = 64;
    constexpr int kBias = 16382;  // for a significand in [0.5, 1)
    constexpr int kSignBit = 0x8000;

    int exponent = 0;
    std::frexp(value, &exponent);
    exponent = std::max(exponent, 1 - kBias);
    const auto significand =
        static_cast<std::uint64_t>(std::ldexp(std::fabs(value), kSignificandBits - exponent));
    const bool isNormal = std::countl_zero(significand) == 0;

    WriteInteger(significand, sizeof significand);
    WriteInteger((std::signbit(value) ? kSignBit : 0) | (isNormal ? exponent + kBias : 0),
                 sizeof(std::uint16_t));
}

}  // namespace quillix::script
