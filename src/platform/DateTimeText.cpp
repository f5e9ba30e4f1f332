#include <algorithm>
#include <vector>

#include <QStringList>

#include "platform/DateTime.h"
#include "platform/Exception.h"
#include "platform/Interruption.h"

namespace quillix {
namespace {

// A run of one pattern letter, a mark of the 12-hour clock, or text that stands for itself.
struct Token {
    enum class Kind { Text, Field, HalfDay };
    Kind kind;
    QStringView text;

    char Letter() const { return kind == Kind::Field ? text.front().toLower().toLatin1() : '\0'; }
};

Token TakeToken(QStringView& rest) {
    const auto take = [&](qsizetype length) {
        const QStringView taken = rest.left(length);
        rest = rest.mid(length);
        return taken;
    };

    const QChar first = rest.front();
    if (first == u'"' || first == u'\'') {
        take(1);
        const QStringView quoted = take(rest.contains(first) ? rest.indexOf(first) : rest.size());
        take(1);
        return {Token::Kind::Text, quoted};
    }
    for (const QStringView mark : {u"am/pm", u"a/p", u"ampm"}) {
        if (rest.startsWith(mark, Qt::CaseInsensitive))
            return {Token::Kind::HalfDay, take(mark.size())};
    }
    if (!QStringView(u"cdhmnstyzCDHMNSTYZ").contains(first))
        return {Token::Kind::Text, take(1)};

    qsizetype length = 1;
    while (length < rest.size() && rest[length].toLower() == first.toLower())
        ++length;
    return {Token::Kind::Field, take(length)};
}

std::vector<Token> Tokenize(QStringView pattern) {
    std::vector<Token> tokens;
    for (InterruptionPoll poll; !pattern.isEmpty(); poll.Step(16))
        tokens.push_back(TakeToken(pattern));
    return tokens;
}

class DateTimeWriter {
public:
    DateTimeWriter(TDateTime value, const TFormatSettings& settings)
        : value_(value), date_(DecodeDate(value)), time_(DecodeTime(value)), settings_(settings) {}

    QString Write(QStringView pattern) const {
        const std::vector<Token> tokens = Tokenize(pattern);
        QString result;
        char previous = '\0';
        InterruptionPoll poll;
        for (auto token = tokens.begin(); token != tokens.end(); ++token) {
            poll.Step(16);
            const char letter = token->Letter();
            const qsizetype count = token->text.size();
            if (token->kind == Token::Kind::Text) {
                result += token->text;
                continue;
            }
            if (token->kind == Token::Kind::HalfDay)
                result += HalfDay(token->text);
            else if (letter == 'h')
                result += Hour(count, token + 1, tokens.end());
            else
                result +=
                    Field(letter == 'm' && previous == 'h' && count <= 2 ? 'n' : letter, count);
            previous = letter;
        }
        return result;
    }

private:
    using Position = std::vector<Token>::const_iterator;

    static QString Number(int value, qsizetype digits) {
        return QString::number(value).rightJustified(digits, u'0');
    }

    static QString TwoDigits(int value, qsizetype count) {
        return Number(value, count > 1 ? 2 : 1);
    }

    QString HalfDay(QStringView mark) const {
        const bool morning = time_.hour < 12;
        const qsizetype slash = mark.indexOf(u'/');
        if (slash < 0)
            return morning ? settings_.TimeAMString : settings_.TimePMString;
        return (morning ? mark.first(slash) : mark.sliced(slash + 1)).toString();
    }

    // A mark of the 12-hour clock belongs to the hour before it.
    QString Hour(qsizetype count, Position next, Position end) const {
        next = std::find_if(next, end, [](const Token& token) {
            return token.kind == Token::Kind::HalfDay || token.Letter() == 'h';
        });
        const bool twelveHours = next != end && next->kind == Token::Kind::HalfDay;
        return TwoDigits(twelveHours ? (time_.hour + 11) % 12 + 1 : time_.hour, count);
    }

    QString Day(qsizetype count) const {
        switch (count) {
        case 1:
        case 2: return TwoDigits(date_.day, count);
        case 3: return settings_.ShortDayNames.value(DayOfWeek(value_) - 1);
        case 4: return settings_.LongDayNames.value(DayOfWeek(value_) - 1);
        case 5: return Write(settings_.ShortDateFormat);
        default: return Write(settings_.LongDateFormat);
        }
    }

    QString Field(char letter, qsizetype count) const {
        switch (letter) {
        case 'y': return count <= 2 ? Number(date_.year % 100, 2) : Number(date_.year, 4);
        case 'm':
            if (count <= 2)
                return TwoDigits(date_.month, count);
            return (count == 3 ? settings_.ShortMonthNames : settings_.LongMonthNames)
                .value(date_.month - 1);
        case 'd': return Day(count);
        case 'n': return TwoDigits(time_.minute, count);
        case 's': return TwoDigits(time_.second, count);
        case 'z': return Number(time_.millisecond, count > 1 ? 3 : 1);
        case 't': return Write(count == 1 ? settings_.ShortTimeFormat : settings_.LongTimeFormat);
        default: return Write(time_.hour || time_.minute || time_.second ? u"ddddd tt" : u"ddddd");
        }
    }

    TDateTime value_;
    DateParts date_;
    TimeParts time_;
    const TFormatSettings& settings_;
};

// What stands between the separators, empty runs left out. A date is read many times in a loop, so
// this takes no pattern that would have to be compiled for each.
QStringList NumbersBetween(QStringView text, QStringView separators) {
    QStringList numbers;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !separators.contains(text[i]))
            continue;
        if (i > start)
            numbers += text.sliced(start, i - start).toString();
        start = i + 1;
    }
    return numbers;
}

// A two-digit year lies within fifty years of this one.
int FullYear(const QString& digits, int thisYear) {
    const int year = digits.toInt();
    const int earliest = thisYear - 50;
    return digits.size() > 2 ? year : earliest + (year - earliest % 100 + 100) % 100;
}

}  // namespace

QString FormatDateTime(const QString& pattern, TDateTime value, const TFormatSettings& settings) {
    return DateTimeWriter(value, settings).Write(pattern.isEmpty() ? u"c" : QStringView(pattern));
}

QString DateToStr(TDateTime value, const TFormatSettings& settings) {
    return DateTimeWriter(value, settings).Write(u"ddddd");
}

QString DateTimeToStr(TDateTime value, const TFormatSettings& settings) {
    return FormatDateTime({}, value, settings);
}

TDateTime StrToDate(const QString& text, const TFormatSettings& settings) {
    QByteArray order;
    QString separators = " ";
    for (const Token& token : Tokenize(settings.ShortDateFormat)) {
        if (token.kind == Token::Kind::Field)
            order += token.Letter();
        else
            separators += token.text;
    }

    const QStringList numbers = NumbersBetween(text, separators);
    if (numbers.size() == 2)
        order.replace('y', "");

    const int thisYear = DecodeDate(Now()).year;
    DateParts date{.year = thisYear};
    for (qsizetype i = 0; numbers.size() == order.size() && i < order.size(); ++i) {
        const bool isNumber = std::all_of(numbers[i].begin(), numbers[i].end(),
                                          [](QChar unit) { return unit >= u'0' && unit <= u'9'; });
        if (order[i] == 'y')
            date.year = isNumber ? FullYear(numbers[i], thisYear) : 0;
        else
            (order[i] == 'm' ? date.month : date.day) = isNumber ? numbers[i].toInt() : 0;
    }
    if (const auto value = TryEncodeDate(date.year, date.month, date.day))
        return *value;
    throw EConvertError("'" + text + "' is not a valid date");
}

}  // namespace quillix
