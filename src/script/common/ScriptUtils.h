#pragma once

#include <cstdint>

#include <QByteArray>
#include <QByteArrayView>

namespace quillix::script {

// The hash of the name tables. Callers hash the upper-case name.
std::uint32_t MakeHash(QByteArrayView name);

// These change the ASCII letters only, so UTF-8 stays whole.
inline QByteArray FastUppercase(const QByteArray& text) {
    return text.toUpper();
}

inline QByteArray FastLowercase(const QByteArray& text) {
    return text.toLower();
}

// Removes the text before the first `separator`, and that separator; takes all when there is none.
QByteArray TakeFirstWord(QByteArray& text, char separator = ' ');

// The same from the other end.
QByteArray TakeLastWord(QByteArray& text, char separator = ' ');

inline QByteArray ScriptIntToStr(std::int32_t value) {
    return QByteArray::number(value);
}

// The whole text must be one 32-bit integer; else the first gives `fallback` and the second -1.
std::int32_t ScriptStrToIntDef(const QByteArray& text, std::int32_t fallback);
std::int32_t ScriptStrToInt(const QByteArray& text);

// Reads a decimal number with a point, whatever the locale. Raises "Invalid float" for any other
// text and for a number beyond the range of Extended.
long double ScriptStrToFloat(const QByteArray& text);

constexpr std::uint32_t RoundUpToMultiple(std::uint32_t number, std::uint32_t step) {
    return number + (step - number % step) % step;
}

}  // namespace quillix::script
