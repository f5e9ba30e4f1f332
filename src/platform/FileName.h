#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

// A file name is bytes, and every one must survive its way through a wide string. A byte that is
// not part of valid UTF-8 travels as one lone high surrogate, U+DA80 to U+DAFF. Those only begin
// characters of planes that Unicode leaves empty, so an escape is never confused with the half
// of an emoji that a rule cut in two.

namespace quillix {

QString DecodeFileName(QByteArrayView bytes);

// Nothing when the text holds NUL or half of a character.
std::optional<QByteArray> EncodeFileName(QStringView name);

// Whether EncodeFileName accepts the text.
bool IsEncodableFileName(QStringView name);

}  // namespace quillix
