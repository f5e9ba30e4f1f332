#pragma once

#include <QByteArray>
#include <QString>

#include "platform/Utf8.h"

namespace quillix {

// The code page of Widen and Narrow: UTF-8, forgiving when it reads.
inline constexpr int DefaultSystemCodePage = 0;
inline constexpr int kCodePageUtf7 = 65000;
inline constexpr int kCodePageUtf8 = 65001;

inline QByteArray WideStringToUTF8(QStringView text) {
    return Narrow(text);
}

// Empty when any sequence is malformed.
inline QString UTF8ToWideString(QByteArrayView bytes) {
    return DecodeUtf8(bytes).value_or(QString());
}

// Convert by code page number (1251, 932, 1200, 28591 ...). What a page lacks is written as "?"
// and read as U+FFFD. A number that the C library does not know means the system code page.
QString StringToWideStringEx(QByteArrayView bytes, int codePage);
QByteArray WideStringToStringEx(QStringView text, int codePage);

// Every locale and keyboard of the host uses UTF-8, which holds every character.
constexpr int LCIDToCodePage(int /*locale*/) {
    return kCodePageUtf8;
}
constexpr int KeyboardCodePage() {
    return kCodePageUtf8;
}
constexpr bool IsWideCharMappableToAnsi(QChar /*unit*/) {
    return true;
}

// The character of a key code; one below 256 is a byte of the system code page.
QChar KeyUnicode(char16_t code);

// At most 255 bytes of the narrow form, ending at a whole character.
QByteArray ToShortString(QStringView text);

}  // namespace quillix
