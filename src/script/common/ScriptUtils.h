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

// Reads a decimal number with a point, whatever the locale. Raises "Invalid float" for any other
// text and for a number beyond the range of Extended.
long double ScriptStrToFloat(const QByteArray& text);

}  // namespace quillix::script
