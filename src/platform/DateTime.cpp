#include "platform/DateTime.h"

#include <algorithm>
#include <cmath>

#include <QDate>
#include <QTime>

#include "platform/Exception.h"

namespace quillix {
namespace {

constexpr qint64 kJulianDayOfZero = 2415019;
constexpr qint64 kMillisecondsPerDay = kSecondsPerDay * 1000;
constexpr int kLastYear = 9999;

struct Moment {
    QDate date;  // invalid outside the years that a TDateTime covers
    QTime time{0, 0};
};

Moment Split(TDateTime value) {
    constexpr double kBeyondAnyYear = 4e6;
    if (!(std::abs(value) < kBeyondAnyYear))
        return {};
    const qint64 milliseconds = std::llround(value * kMillisecondsPerDay);
    const QDate date = QDate::fromJulianDay(kJulianDayOfZero + milliseconds / kMillisecondsPerDay);
    if (date.year() < 1 || date.year() > kLastYear)
        return {};
    const auto sinceMidnight = static_cast<int>(std::abs(milliseconds) % kMillisecondsPerDay);
    return {date, QTime::fromMSecsSinceStartOfDay(sinceMidnight)};
}

TDateTime Combine(TDateTime date, TDateTime time) {
    return date < 0 ? date - time : date + time;
}

}  // namespace

std::optional<TDateTime> TryEncodeDate(int year, int month, int day) {
    const QDate date(year, month, day);
    if (year < 1 || year > kLastYear || !date.isValid())
        return std::nullopt;
    return static_cast<TDateTime>(date.toJulianDay() - kJulianDayOfZero);
}

std::optional<TDateTime> TryEncodeTime(int hour, int minute, int second, int millisecond) {
    const QTime time(hour, minute, second, millisecond);
    if (!time.isValid())
        return std::nullopt;
    return static_cast<TDateTime>(time.msecsSinceStartOfDay()) / kMillisecondsPerDay;
}

std::optional<TDateTime> TryEncodeDateTime(const DateParts& date, const TimeParts& time) {
    const auto day = TryEncodeDate(date.year, date.month, date.day);
    const auto fraction = TryEncodeTime(time.hour, time.minute, time.second, time.millisecond);
    return day && fraction ? std::optional(Combine(*day, *fraction)) : std::nullopt;
}

TDateTime EncodeDate(int year, int month, int day) {
    if (const auto value = TryEncodeDate(year, month, day))
        return *value;
    throw EConvertError("Invalid argument to date encode");
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
    if (const auto value = TryEncodeTime(hour, minute, second, millisecond))
        return *value;
    throw EConvertError("Invalid argument to time encode");
}

TDateTime EncodeDateTime(const DateParts& date, const TimeParts& time) {
    const TDateTime day = EncodeDate(date.year, date.month, date.day);
    return Combine(day, EncodeTime(time.hour, time.minute, time.second, time.millisecond));
}

DateParts DecodeDate(TDateTime value) {
    DateParts parts;
    Split(value).date.getDate(&parts.year, &parts.month, &parts.day);
    return parts;
}

TimeParts DecodeTime(TDateTime value) {
    const QTime time = Split(value).time;
    return {time.hour(), time.minute(), time.second(), time.msec()};
}

int DayOfWeek(TDateTime value) {
    return Split(value).date.dayOfWeek() % 7 + 1;
}

std::optional<TDateTime> ToLocalDateTime(const std::timespec& moment) {
    std::tm local{};
    if (!localtime_r(&moment.tv_sec, &local) || local.tm_year > kLastYear)
        return std::nullopt;
    const auto millisecond = static_cast<int>(moment.tv_nsec / 1'000'000);
    return TryEncodeDateTime(
        {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
        {local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), millisecond});
}

TDateTime Now() {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    return ToLocalDateTime(now).value_or(0);
}

TDateTime Date() {
    return std::trunc(Now());
}

TDateTime Time() {
    return std::fmod(Now(), 1);
}

}  // namespace quillix
