#pragma once

#include <QString>
#include <QStringList>

class QLocale;

namespace quillix {

// How a locale writes numbers and dates. The patterns are those of FormatDateTime.
struct TFormatSettings {
    static TFormatSettings Of(const QLocale& locale);
    // The user's. Under the C locale dates are ISO 8601 and names are English.
    static const TFormatSettings& System();

    QChar DecimalSeparator;
    QChar ThousandSeparator;
    QString CurrencyString;
    QString ShortDateFormat;
    QString LongDateFormat;
    QString ShortTimeFormat;
    QString LongTimeFormat;
    QString TimeAMString;
    QString TimePMString;
    QStringList ShortMonthNames;
    QStringList LongMonthNames;
    QStringList ShortDayNames;  // from Sunday
    QStringList LongDayNames;
};

}  // namespace quillix
