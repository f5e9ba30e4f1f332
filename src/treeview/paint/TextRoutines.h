#pragma once

#include <QFontMetrics>
#include <QString>

namespace quillix {

// The longest beginning of `text` (right to left: its end) that fits `width` together with "...".
// At least one character goes, and none is cut in two. Empty if not even the dots fit.
QString ShortenString(const QFontMetrics& metrics, const QString& text, int width,
                      bool rightToLeft);

// For text that is to be wrapped: shortens each word that is wider than `width` by itself.
QString ShortenLongWords(const QFontMetrics& metrics, const QString& text, int width);

// The text without its last character, however many code units that has.
QString WithoutLastCharacter(const QString& text);

}  // namespace quillix
