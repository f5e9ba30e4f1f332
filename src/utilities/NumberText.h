#pragma once

#include <QString>

#include "platform/FormatSettings.h"

namespace quillix {

// Groups the characters in threes from the right.
QString InsertThousandSeparators(QString digits, QChar separator);
QString IntToStrGrouped(qint64 value, QChar separator);

// Rounded to at most so many decimals, halves away from zero, without trailing zeros.
QString FormatDecimal(double value, int maxDecimals,
                      QChar decimalSeparator = TFormatSettings::System().DecimalSeparator);

// "1000 bytes", "1.5 Kb", "2 Mb", "1.25 Gb".
QString FormatFileSize(qint64 size,
                       QChar decimalSeparator = TFormatSettings::System().DecimalSeparator);

}  // namespace quillix
