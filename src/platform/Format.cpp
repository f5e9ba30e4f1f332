#include "platform/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/Conversions.h"
#include "platform/Exception.h"

namespace quillix {
namespace {

constexpr int kNoPrecision = -1;
constexpr int kMaxFieldSize = 999'999;
constexpr int kMaxRealDigits = 18;
constexpr int kDefaultRealDigits = 15;
constexpr int kDefaultDecimals = 2;

QString RenderInteger(FormatArg::Integer number, char type, int minDigits) {
    auto bits = static_cast<std::uint64_t>(number.value);
    const bool negative = type == 'd' && number.value < 0;
    if (negative)
        bits = 0 - bits;
    else if (!number.is64Bit)
        bits = static_cast<std::uint32_t>(bits);
    const QString digits = QString::number(bits, type == 'x' ? 16 : 10).toUpper();
    return (negative ? "-" : "") + digits.rightJustified(minDigits, u'0');
}

QString Digits(long double magnitude, std::chars_format form, int decimals) {
    char buffer[std::numeric_limits<long double>::max_exponent10 + 2 * kMaxRealDigits];
    const auto end = std::to_chars(std::begin(buffer), std::end(buffer), magnitude, form, decimals);
    return QString::fromLatin1(buffer, end.ptr - buffer);
}

QString RenderReal(long double value, char type, int precision, const TFormatSettings& settings) {
    const int digits =
        std::clamp(precision == kNoPrecision ? kDefaultRealDigits : precision, 1, kMaxRealDigits);
    if (type == 'g' || !std::isfinite(value))
        return FloatToStr(value, settings.DecimalSeparator, digits);

    if (type == 'e') {
        QString text = Digits(value, std::chars_format::scientific, digits - 1).toUpper();
        const qsizetype exponent = text.indexOf(u'E') + 2;
        text = text.first(exponent) + text.sliced(exponent).rightJustified(3, u'0');
        return text.replace(u'.', settings.DecimalSeparator);
    }

    const int decimals =
        std::min(precision == kNoPrecision ? kDefaultDecimals : precision, kMaxRealDigits);
    // One step away from zero, so that an exact half rounds up as people expect.
    const long double magnitude = std::abs(value);
    const long double nudged = std::nextafter(magnitude, std::numeric_limits<long double>::max());
    QString text =
        Digits(magnitude < 1e15L ? nudged : magnitude, std::chars_format::fixed, decimals);
    const bool negative = value < 0 && text.count(u'0') + text.count(u'.') < text.size();
    const qsizetype wholeDigits = text.size() - (decimals > 0 ? decimals + 1 : 0);
    text.replace(u'.', settings.DecimalSeparator);
    for (qsizetype at = wholeDigits - 3; type != 'f' && at > 0; at -= 3)
        text.insert(at, settings.ThousandSeparator);
    return (negative ? "-" : "") + (type == 'm' ? settings.CurrencyString : QString()) + text;
}

class Formatter {
public:
    Formatter(const QString& pattern, const FormatArgs& args, const TFormatSettings& settings)
        : pattern_(pattern), args_(args), settings_(settings) {}

    QString Run() {
        QString result;
        while (position_ < pattern_.size()) {
            if (!Accept(u'%'))
                result += pattern_[position_++];
            else if (Accept(u'%') || Peek() == u' ' || position_ == pattern_.size())
                result += u'%';
            else
                result += ReadField();
        }
        return result;
    }

private:
    QChar Peek() const { return position_ < pattern_.size() ? pattern_[position_] : QChar(); }

    bool Accept(QChar wanted) {
        const bool found = Peek() == wanted;
        position_ += found;
        return found;
    }

    [[noreturn]] void RaiseInvalid() const {
        throw EConvertError("Format '" + pattern_ + "' invalid or incompatible with argument");
    }

    template <typename T>
    const T& TakeArgument() {
        if (nextArgument_ >= args_.size())
            throw EConvertError("No argument for format '" + pattern_ + "'");
        const T* value = std::get_if<T>(&args_[nextArgument_++].value);
        if (!value)
            RaiseInvalid();
        return *value;
    }

    std::optional<int> ReadNumber() {
        if (Accept(u'*')) {
            const std::int64_t value = TakeArgument<FormatArg::Integer>().value;
            return static_cast<int>(std::clamp<std::int64_t>(value, 0, kMaxFieldSize));
        }
        std::optional<int> number;
        for (; Peek() >= u'0' && Peek() <= u'9'; ++position_)
            number = std::min(number.value_or(0) * 10 + Peek().digitValue(), kMaxFieldSize);
        return number;
    }

    QString ReadField() {
        std::optional<int> width = ReadNumber();
        if (Accept(u':'))
            nextArgument_ = std::exchange(width, std::nullopt).value_or(0);
        const bool alignLeft = !width && Accept(u'-');
        if (!width)
            width = ReadNumber();
        const int precision = Accept(u'.') ? ReadNumber().value_or(0) : kNoPrecision;

        const QString text = RenderArgument(Peek().toLower().toLatin1(), precision);
        ++position_;
        return alignLeft ? text.leftJustified(width.value_or(0))
                         : text.rightJustified(width.value_or(0));
    }

    QString RenderArgument(char type, int precision) {
        switch (type) {
        case 'd':
        case 'u':
        case 'x': return RenderInteger(TakeArgument<FormatArg::Integer>(), type, precision);
        case 'e':
        case 'f':
        case 'g':
        case 'm':
        case 'n': return RenderReal(TakeArgument<long double>(), type, precision, settings_);
        case 'p': {
            const auto address = reinterpret_cast<std::intptr_t>(TakeArgument<const void*>());
            return RenderInteger({address, true}, 'x', 2 * sizeof address);
        }
        case 's': return TakeArgument<QString>().left(precision);
        default: RaiseInvalid();
        }
    }

    const QString& pattern_;
    const FormatArgs& args_;
    const TFormatSettings& settings_;
    qsizetype position_ = 0;
    std::size_t nextArgument_ = 0;
};

}  // namespace

QString Format(const QString& pattern, const FormatArgs& args, const TFormatSettings& settings) {
    return Formatter(pattern, args, settings).Run();
}

}  // namespace quillix
