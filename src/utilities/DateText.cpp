#include "utilities/DateText.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/Conversions.h"
#include "unicode/runtime/WideStrings.h"

namespace quillix {

namespace {

constexpr std::array<QStringView, 12> kMonthNames{u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                                  u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
constexpr qsizetype kFieldDigits = 2;

// Takes the text up to the delimiter off the front of `rest`; nothing when there is no delimiter.
QString TakeField(QString& rest, QChar delimiter) {
    const qsizetype end = rest.indexOf(delimiter);
    if (end < 0)
        return {};
    QString field = rest.first(end);
    rest = Trim(QStringView(rest).sliced(end + 1));
    return field;
}

void CutOffAt(QString& text, QChar sign) {
    if (const qsizetype at = text.indexOf(sign); at >= 0)
        text = Trim(QStringView(text).first(at));
}

// 0 for an unknown name.
int MonthNumber(const QString& name) {
    const auto month = std::find_if(kMonthNames.begin(), kMonthNames.end(),
                                    [&](QStringView known) { return WideSameText(known, name); });
    return month == kMonthNames.end() ? 0 : static_cast<int>(month - kMonthNames.begin()) + 1;
}

// The seconds may be missing, and the name of a zone may follow.
TimeParts ParseTime(QString rest) {
    TimeParts time;
    if (!rest.contains(u':'))
        return time;
    time.hour = StrToIntDef(TakeField(rest, u':'), 0);
    if (rest.contains(u':')) {
        time.minute = StrToIntDef(TakeField(rest, u':'), 0);
        time.second = StrToIntDef(rest.left(kFieldDigits), 0);
    } else {
        time.minute = StrToIntDef(rest.left(kFieldDigits), 0);
    }
    return time;
}

}  // namespace

TDateTime ParseDateTimeText(const QString& text) {
    QString rest = Trim(text);
    TakeField(rest, u',');  // the day of the week
    CutOffAt(rest, u'-');
    CutOffAt(rest, u'+');

    DateParts date;
    date.day = StrToIntDef(TakeField(rest, u' '), 0);
    date.month = MonthNumber(TakeField(rest, u' '));
    date.year = StrToIntDef(TakeField(rest, u' '), 0);
    return EncodeDateTime(date, ParseTime(rest));
}

qint64 SecondsBetweenDates(TDateTime first, TDateTime second) {
    return std::llrint((second - first) * kSecondsPerDay);
}

}  // namespace quillix
