#pragma once

#include <cstdint>
#include <optional>

#include <QByteArray>
#include <QString>

namespace quillix {

// Without the blanks and control characters (codes up to 32) at both ends.
QString Trim(QStringView text);
QByteArray Trim(QByteArrayView text);

// An integer is: blanks, a sign, then decimal digits, or hexadecimal ones after "$" or "0x";
// nothing may follow. Hexadecimal digits may fill the sign bit: $FFFFFFFF is -1 in 32 bits.
std::optional<std::int32_t> TryStrToInt(QStringView text);
std::optional<std::int64_t> TryStrToInt64(QStringView text);
std::int32_t StrToIntDef(QStringView text, std::int32_t fallback);

// These raise EConvertError.
std::int32_t StrToInt(QStringView text);
std::int64_t StrToInt64(QStringView text);

// The shortest form with at most `digits` significant digits: 0.5, 1234, 1E20, 1.5E-7.
QString FloatToStr(long double value, QChar decimalSeparator = u'.', int digits = 15);

}  // namespace quillix
