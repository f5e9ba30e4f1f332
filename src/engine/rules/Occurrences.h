#pragma once

// What the Remove and Replace rules have in common.

#include <cstdint>

#include <QString>
#include <QStringList>

namespace quillix {

enum class Occurrence : std::uint8_t { None, First, Last, All };

// Stands between several texts in one field.
inline constexpr QStringView kPartSeparator = u"*|*";

// All occurrences are found from right to left, looking again one place before each replacement,
// so a replacement can be the end of the next match.
void ReplaceOccurrences(QString& text, QStringView what, QStringView with, Occurrence which,
                        bool caseSensitive);

// The verb, the occurrence, the items and the options, as a rule's statement.
QString OccurrencesStatement(const QString& verb, Occurrence which, const QStringList& items,
                             bool skipExtension, bool caseSensitive);

}  // namespace quillix
