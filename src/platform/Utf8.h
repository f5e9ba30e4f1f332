#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

// The system code page is UTF-8. Qt's own converters replace what they cannot read or write;
// these lose nothing. Paths go through FileName.h instead.

namespace quillix {

inline constexpr QByteArrayView kUtf8ByteOrderMark = "\xEF\xBB\xBF";

inline QByteArrayView WithoutByteOrderMark(QByteArrayView bytes) {
    return bytes.startsWith(kUtf8ByteOrderMark) ? bytes.sliced(kUtf8ByteOrderMark.size()) : bytes;
}

// Standard UTF-8, except that a lone surrogate takes three bytes, so that any text comes back.
QByteArray Narrow(QStringView text);

// Reads what Narrow writes, and a surrogate pair written as two three-byte sequences. Any other
// byte is read as Windows-1252.
QString Widen(QByteArrayView bytes);

// As Widen, but gives nothing when a byte is not part of a sequence.
std::optional<QString> DecodeUtf8(QByteArrayView bytes);

char16_t FromWindows1252(unsigned char byte);

}  // namespace quillix
