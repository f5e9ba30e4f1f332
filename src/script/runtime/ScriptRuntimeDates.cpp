#include "script/runtime/ScriptRuntimeDates.h"

#include <cstdint>
#include <optional>

#include "platform/DateTime.h"
#include "script/runtime/ScriptExec.h"
#include "script/runtime/values/Arithmetic.h"

namespace quillix::script {
namespace {

bool Store(std::optional<TDateTime> encoded, TDateTime& variable) {
    variable = encoded.value_or(variable);
    return encoded.has_value();
}

bool TryEncodeDateInto(int year, int month, int day, TDateTime& date) {
    return Store(TryEncodeDate(year, month, day), date);
}

bool TryEncodeTimeInto(int hour, int minute, int second, int millisecond, TDateTime& time) {
    return Store(TryEncodeTime(hour, minute, second, millisecond), time);
}

void DecodeDateInto(TDateTime value, int& year, int& month, int& day) {
    const DateParts parts = DecodeDate(value);
    year = parts.year;
    month = parts.month;
    day = parts.day;
}

void DecodeTimeInto(TDateTime value, int& hour, int& minute, int& second, int& millisecond) {
    const TimeParts parts = DecodeTime(value);
    hour = parts.hour;
    minute = parts.minute;
    second = parts.second;
    millisecond = parts.millisecond;
}

QString Formatted(const QString& pattern, TDateTime value) {
    constexpr qsizetype kLongestField = 32;  // one letter can stand for a date and a time
    RequireTextLength(pattern.size() * kLongestField);
    return FormatDateTime(pattern, value);
}

// A pattern is written a field at a time (see kMaxWorkPerRun): a run of one pattern letter is one
// field, each other character is one, and a letter that stands for a date and a time writes both,
// from patterns of their own. A long run takes a little for each of its letters too.
std::int64_t FormattingWork(HostCall& call) {
    constexpr std::int64_t kFieldWork = 16;
    constexpr std::int64_t kDateAndTimeWork = 400;
    constexpr QStringView kPatternLetters = u"cdhmnstyz";
    const QString pattern = ValueToWideString(call[1]);
    std::int64_t work = pattern.size() * 2;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar letter = pattern[i].toLower();
        if (!kPatternLetters.contains(letter) || i == 0 || pattern[i - 1].toLower() != letter)
            work += kFieldWork;
        if (letter == u'c')
            work += kDateAndTimeWork;
    }
    return work;
}

std::int64_t DateTimeToUnix(long double value) {
    return RoundToInt64((value - kUnixEpoch) * kSecondsPerDay);
}

long double UnixToDateTime(std::int64_t seconds) {
    return static_cast<long double>(seconds) / kSecondsPerDay + kUnixEpoch;
}

}  // namespace

void RegisterDateTimeRuntime(TScriptExec& exec) {
    exec.RegisterHostFunction("EncodeDate", EncodeDate);
    exec.RegisterHostFunction("EncodeTime", EncodeTime);
    exec.RegisterHostFunction("TryEncodeDate", TryEncodeDateInto);
    exec.RegisterHostFunction("TryEncodeTime", TryEncodeTimeInto);
    exec.RegisterHostFunction("DecodeDate", DecodeDateInto);
    exec.RegisterHostFunction("DecodeTime", DecodeTimeInto);
    exec.RegisterHostFunction("DayOfWeek", DayOfWeek);
    exec.RegisterHostFunction("Date", Date);
    exec.RegisterHostFunction("Time", Time);
    exec.RegisterHostFunction("Now", Now);
    exec.RegisterHostFunction("DateTimeToUnix", DateTimeToUnix);
    exec.RegisterHostFunction("UnixToDateTime", UnixToDateTime);
    // Writing a date in the pattern of the locale, or reading one in it, takes about a
    // microsecond, whatever the date.
    constexpr std::int64_t kDateTextWork = 120;
    exec.AddHostFunction("DateToStr",
                         WithWork(BindHostRoutine([](TDateTime value) { return DateToStr(value); }),
                                  [](HostCall&) { return kDateTextWork; }));
    exec.AddHostFunction(
        "StrToDate", WithWork(BindHostRoutine([](const QString& text) { return StrToDate(text); },
                                              TextWork::Parse),
                              [](HostCall&) { return kDateTextWork; }));
    exec.AddHostFunction("FormatDateTime", WithWork(BindHostRoutine(Formatted), FormattingWork));
}

}  // namespace quillix::script
