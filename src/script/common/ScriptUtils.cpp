#include "script/common/ScriptUtils.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <utility>

#include "platform/Conversions.h"
#include "platform/Exception.h"
#include "platform/Utf8.h"

namespace quillix::script {

std::uint32_t MakeHash(QByteArrayView name) {
    constexpr int kRotation = 7;
    std::uint32_t hash = 0;
    for (const char byte : name)
        hash = std::rotl(hash, kRotation) + static_cast<std::uint8_t>(byte);
    return hash;
}

QByteArray TakeFirstWord(QByteArray& text, char separator) {
    const qsizetype end = text.indexOf(separator);
    if (end < 0)
        return std::exchange(text, {});
    QByteArray word = text.first(end);
    text.remove(0, end + 1);
    return word;
}

QByteArray TakeLastWord(QByteArray& text, char separator) {
    const qsizetype start = text.lastIndexOf(separator);
    if (start < 0)
        return std::exchange(text, {});
    QByteArray word = text.sliced(start + 1);
    text.truncate(start);
    return word;
}

std::int32_t ScriptStrToIntDef(const QByteArray& text, std::int32_t fallback) {
    return StrToIntDef(Widen(text), fallback);
}

std::int32_t ScriptStrToInt(const QByteArray& text) {
    return ScriptStrToIntDef(text, -1);
}

long double ScriptStrToFloat(const QByteArray& text) {
    const char* first = text.constData();
    const char* const last = first + text.size();
    while (first != last && *first == ' ')
        ++first;
    if (last - first > 1 && first[0] == '+' && first[1] != '-')
        ++first;

    long double value = 0;
    const std::from_chars_result parsed = std::from_chars(first, last, value);
    if (parsed.ec != std::errc() || parsed.ptr != last || !std::isfinite(value))
        throw Exception(QStringLiteral("Invalid float"));
    return value;
}

}  // namespace quillix::script
