#pragma once

#include <cstdint>

#include <QFlags>
#include <QString>
#include <QStringList>

// Routines over UTF-16 text. They work unit by unit, and positions are 1-based.

namespace quillix {

QString Uni_WideUpperCase(QString text);
QString Uni_WideLowerCase(QString text);

// Two texts are the same ignoring case exactly when their upper-case forms are equal.
bool WideSameText(QStringView a, QStringView b);
// Dictionary order of the user's locale: -1, 1, or 0 for the same text and no other.
int WideCompareStr(QStringView a, QStringView b);
int WideCompareText(QStringView a, QStringView b);

// U+0000 for an empty text.
QChar WideLastCharValue(QStringView text);
// Ignores case. 0 when `part` is absent or empty.
qsizetype WideTextPos(const QString& part, const QString& text);

enum class ReplaceFlag : std::uint8_t { ReplaceAll = 1, IgnoreCase = 2 };
Q_DECLARE_FLAGS(TReplaceFlags, ReplaceFlag)

// Replaces from the left and never searches a replacement. With `wholeWord` a hit counts only
// between word boundaries.
QString Uni_WideStringReplace(const QString& text, const QString& oldPattern,
                              const QString& newPattern, TReplaceFlags flags,
                              bool wholeWord = false);

enum class LineBreakStyle : std::uint8_t { Lf, CrLf, Cr };

// A break is CR LF, CR, LF or U+2028.
QString WideAdjustLineBreaks(QStringView text, LineBreakStyle style);
qsizetype WideAdjustLineBreaksLength(QStringView text, LineBreakStyle style);

// Takes the text before the next delimiter, and the delimiter, off the front of `rest`.
QString WideExtractToken(QStringView& rest, QChar delimiter);
// The pieces up to the first empty one.
QStringList WideSplitToArray(QStringView text, QChar delimiter);

}  // namespace quillix

Q_DECLARE_OPERATORS_FOR_FLAGS(quillix::TReplaceFlags)
