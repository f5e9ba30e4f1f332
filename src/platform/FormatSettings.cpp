#include "platform/FormatSettings.h"

#include <QLocale>
#include <QRegularExpression>

namespace quillix {
namespace {

// Qt's date patterns are nearly ours; a two-digit year would not survive StrToDate.
QString DatePattern(const QLocale& locale, QLocale::FormatType type) {
    return locale.dateFormat(type).replace(QRegularExpression("y+"), "yyyy");
}

QString TimePattern(const QLocale& locale, const QString& seconds) {
    const QString own = locale.timeFormat(QLocale::ShortFormat);
    const QString pattern = own.contains("hh", Qt::CaseInsensitive) ? "hh:nn" : "h:nn";
    return pattern + seconds + (own.contains("AP", Qt::CaseInsensitive) ? " ampm" : "");
}

}  // namespace

TFormatSettings TFormatSettings::Of(const QLocale& locale) {
    const bool isC = locale.language() == QLocale::C;
    TFormatSettings settings{
        .DecimalSeparator = locale.decimalPoint().front(),
        .ThousandSeparator = (locale.groupSeparator() + u',').front(),
        .CurrencyString = locale.currencySymbol(),
        .ShortDateFormat = isC ? "yyyy-mm-dd" : DatePattern(locale, QLocale::ShortFormat),
        .LongDateFormat = DatePattern(locale, QLocale::LongFormat),
        .ShortTimeFormat = TimePattern(locale, ""),
        .LongTimeFormat = TimePattern(locale, ":ss"),
        .TimeAMString = locale.amText(),
        .TimePMString = locale.pmText(),
    };
    for (int month = 1; month <= 12; ++month) {
        settings.ShortMonthNames += locale.monthName(month, QLocale::ShortFormat);
        settings.LongMonthNames += locale.monthName(month, QLocale::LongFormat);
    }
    for (const int day : {7, 1, 2, 3, 4, 5, 6}) {
        settings.ShortDayNames += locale.dayName(day, QLocale::ShortFormat);
        settings.LongDayNames += locale.dayName(day, QLocale::LongFormat);
    }
    return settings;
}

const TFormatSettings& TFormatSettings::System() {
    static const TFormatSettings settings = Of(QLocale::system());
    return settings;
}

}  // namespace quillix
