#include "unicode/runtime/WideFormat.h"

#include <algorithm>

#include "unicode/runtime/UniErrors.h"
#include "unicode/runtime/WideBuffers.h"

namespace quillix {
namespace {

constexpr qsizetype kMaxDigits = 6;

class TFormatStrParser {
public:
    explicit TFormatStrParser(QStringView pattern) : rest_(pattern) {}

    bool AtEnd() const { return rest_.isEmpty(); }

    QStringView TakePlainText() {
        const qsizetype length = std::find(rest_.begin(), rest_.end(), u'%') - rest_.begin();
        return std::exchange(rest_, rest_.sliced(length)).first(length);
    }

    // Leaves the canonical form in Specifier(), and returns whether it is one for a real.
    bool ParseSpecifier() {
        parsed_.Clear();
        ExpectChar(u'%');
        if (AtEnd() || AcceptChar(u' ') || AcceptChar(u'%'))
            return false;
        ParseArgIndex();
        if (AcceptNumber())
            AcceptChar(u':');
        AcceptChar(u'-');
        AcceptNumber();
        if (AcceptChar(u'.') && !AcceptChar(u'*'))
            AcceptDigits();
        return ParseTypeChar();
    }

    QString Specifier() const { return parsed_.Value(); }

private:
    [[noreturn]] void RaiseInvalid() const {
        throw EFormatSpecError("Invalid Format Specifier: " + Specifier() + rest_.toString());
    }

    bool AcceptChar(QChar wanted) {
        if (!rest_.startsWith(wanted))
            return false;
        parsed_.AddChar(wanted);
        rest_ = rest_.sliced(1);
        return true;
    }

    void ExpectChar(QChar wanted) {
        if (!AcceptChar(wanted))
            RaiseInvalid();
    }

    qsizetype DigitsAhead() const {
        const auto isDigit = [](QChar unit) { return unit >= u'0' && unit <= u'9'; };
        return std::find_if_not(rest_.begin(), rest_.end(), isDigit) - rest_.begin();
    }

    bool AcceptDigits() {
        const qsizetype count = DigitsAhead();
        for (qsizetype i = 0; i < count; ++i)
            AcceptChar(rest_.front());
        if (count > kMaxDigits)
            RaiseInvalid();
        return count > 0;
    }

    bool AcceptNumber() {
        if (!AcceptChar(u'*'))
            return AcceptDigits();
        ++lastIndex_;
        return true;
    }

    void ParseArgIndex() {
        const qsizetype count = DigitsAhead();
        if (count > 0 && rest_.sliced(count).startsWith(u':'))
            lastIndex_ = std::max<qint64>(lastIndex_, rest_.first(count).toInt());
        else
            parsed_.AddString(QString::number(++lastIndex_) + u':');
    }

    bool ParseTypeChar() {
        const QChar letter = AtEnd() ? QChar() : rest_.front();
        const bool isReal = QStringView(u"efgmnEFGMN").contains(letter);
        if (!isReal && !QStringView(u"duxpsDUXPS").contains(letter))
            RaiseInvalid();
        AcceptChar(letter);
        return isReal;
    }

    QStringView rest_;
    TBufferedWideString parsed_;
    qint64 lastIndex_ = -1;
};

}  // namespace

QString MakeCanonicalFormat(const QString& pattern, const FormatArgs& args,
                            const TFormatSettings& settings) {
    QString canonical;
    for (TFormatStrParser parser(pattern);;) {
        canonical += parser.TakePlainText();
        if (parser.AtEnd())
            return canonical;
        const bool isReal = parser.ParseSpecifier();
        canonical += isReal ? Format(parser.Specifier(), args, settings) : parser.Specifier();
    }
}

QString Uni_WideFormat(const QString& pattern, const FormatArgs& args) {
    QString result;
    Uni_WideFmtStr(result, pattern, args);
    return result;
}

void Uni_WideFmtStr(QString& result, const QString& pattern, const FormatArgs& args,
                    const TFormatSettings& settings) {
    result = Format(MakeCanonicalFormat(pattern, args, settings), args, settings);
}

qsizetype Uni_WideFormatBuf(std::span<char16_t> buffer, const QString& pattern,
                            const FormatArgs& args, const TFormatSettings& settings) {
    QString text;
    Uni_WideFmtStr(text, pattern, args, settings);
    const qsizetype count = std::min<qsizetype>(text.size(), std::ssize(buffer));
    std::copy_n(text.utf16(), count, buffer.begin());
    return count;
}

}  // namespace quillix
