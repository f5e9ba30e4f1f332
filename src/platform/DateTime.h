#pragma once

#include <ctime>
#include <optional>

#include <QString>

#include "platform/FormatSettings.h"

namespace quillix {

// Days since 30 December 1899; the fraction is the time of day, whatever the sign. No time zone.
using TDateTime = double;

inline constexpr TDateTime kUnixEpoch = 25569;
inline constexpr int kSecondsPerDay = 86400;

struct DateParts {
    int year = 0;
    int month = 0;
    int day = 0;
    bool operator==(const DateParts&) const = default;
};

struct TimeParts {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    bool operator==(const TimeParts&) const = default;
};

// Years run from 1 to 9999.
std::optional<TDateTime> TryEncodeDate(int year, int month, int day);
std::optional<TDateTime> TryEncodeTime(int hour, int minute, int second, int millisecond);
std::optional<TDateTime> TryEncodeDateTime(const DateParts& date, const TimeParts& time);

// These raise EConvertError.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
TDateTime EncodeDateTime(const DateParts& date, const TimeParts& time);

// A value outside the years 1 to 9999, or no number, gives zeros.
DateParts DecodeDate(TDateTime value);
TimeParts DecodeTime(TDateTime value);
// 1 is Sunday.
int DayOfWeek(TDateTime value);

// A moment as the local clock showed it, to the millisecond.
std::optional<TDateTime> ToLocalDateTime(const std::timespec& moment);
TDateTime Now();
TDateTime Date();
TDateTime Time();

// Letters count in either case; all else, "/" and ":" too, stands for itself, as does quoted text.
//   d dd            day               ddd dddd      its name     ddddd dddddd   short, long date
//   m mm            month             mmm mmmm      its name     yy yyyy        year
//   h hh n nn s ss  time              z zzz         milliseconds t tt           short, long time
//   am/pm a/p ampm  12-hour clock     c             short date, and long time unless midnight
// m and mm right after an hour are minutes. An empty pattern is "c".
QString FormatDateTime(const QString& pattern, TDateTime value,
                       const TFormatSettings& settings = TFormatSettings::System());
QString DateToStr(TDateTime value, const TFormatSettings& settings = TFormatSettings::System());
QString DateTimeToStr(TDateTime value, const TFormatSettings& settings = TFormatSettings::System());

// Reads the short date format; without a year it means this one. Raises EConvertError.
TDateTime StrToDate(const QString& text,
                    const TFormatSettings& settings = TFormatSettings::System());

}  // namespace quillix
