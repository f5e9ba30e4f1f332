#include "platform/Conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/Exception.h"

namespace quillix {
namespace {

bool IsBlank(QChar unit) {
    return unit <= u' ';
}

bool IsBlank(char byte) {
    return static_cast<unsigned char>(byte) <= ' ';
}

template <typename View>
View Trimmed(View text) {
    while (!text.isEmpty() && IsBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && IsBlank(text.back()))
        text.chop(1);
    return text;
}

bool Skip(QStringView& text, QStringView prefix) {
    if (!text.startsWith(prefix, Qt::CaseInsensitive))
        return false;
    text = text.sliced(prefix.size());
    return true;
}

template <typename Signed>
std::optional<Signed> ParseInteger(QStringView text) {
    using Unsigned = std::make_unsigned_t<Signed>;
    while (Skip(text, u" ")) {
    }
    const bool negative = Skip(text, u"-");
    if (!negative)
        Skip(text, u"+");
    const bool hexadecimal = Skip(text, u"$") || Skip(text, u"0x");

    const QByteArray digits = text.toLatin1();
    const char* const end = digits.constData() + digits.size();
    Unsigned magnitude = 0;
    const auto read = std::from_chars(digits.constData(), end, magnitude, hexadecimal ? 16 : 10);
    if (read.ec != std::errc() || read.ptr != end)
        return std::nullopt;
    if (!hexadecimal && magnitude > Unsigned{std::numeric_limits<Signed>::max()} + negative)
        return std::nullopt;
    return static_cast<Signed>(negative ? 0 - magnitude : magnitude);
}

template <typename Signed>
Signed RequireInteger(QStringView text) {
    if (const auto value = ParseInteger<Signed>(text))
        return *value;
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

}  // namespace

QString Trim(QStringView text) {
    return Trimmed(text).toString();
}

QByteArray Trim(QByteArrayView text) {
    return Trimmed(text).toByteArray();
}

std::optional<std::int32_t> TryStrToInt(QStringView text) {
    return ParseInteger<std::int32_t>(text);
}

std::optional<std::int64_t> TryStrToInt64(QStringView text) {
    return ParseInteger<std::int64_t>(text);
}

std::int32_t StrToIntDef(QStringView text, std::int32_t fallback) {
    return TryStrToInt(text).value_or(fallback);
}

std::int32_t StrToInt(QStringView text) {
    return RequireInteger<std::int32_t>(text);
}

std::int64_t StrToInt64(QStringView text) {
    return RequireInteger<std::int64_t>(text);
}

QString FloatToStr(long double value, QChar decimalSeparator, int digits) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0)
        return QStringLiteral("0");

    char buffer[64];
    const auto written = std::to_chars(std::begin(buffer), std::end(buffer), value,
                                       std::chars_format::general, std::clamp(digits, 1, 18));
    QString text = QString::fromLatin1(buffer, written.ptr - buffer);
    if (const qsizetype e = text.indexOf(u'e'); e >= 0)
        text = text.first(e) + u'E' + QString::number(text.sliced(e + 1).toInt());
    return text.replace(u'.', decimalSeparator);
}

}  // namespace quillix
