#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

// A file name is bytes, and every one must survive its way through a wide string. A byte that is
// not part of valid UTF-8 travels as one lone high surrogate, U+DA80 to U+DAFF. Those would begin
// the characters of planes 11 and 12, which Unicode leaves empty; a name that spells one of them
// travels byte by byte in escapes as well. So an escape never pairs with the unit after it: an
// escape followed by the low half of a character that a rule cut in two is not a name.

namespace quillix {

QString DecodeFileName(QByteArrayView bytes);

// Nothing when the text holds NUL or half of a character.
std::optional<QByteArray> EncodeFileName(QStringView name);

// Whether EncodeFileName accepts the text.
bool IsEncodableFileName(QStringView name);

}  // namespace quillix
