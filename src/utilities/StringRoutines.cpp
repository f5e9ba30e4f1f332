#include "utilities/StringRoutines.h"

#include <algorithm>
#include <limits>

#include "platform/Conversions.h"
#include "platform/TextSearch.h"
#include "platform/Utf8.h"
#include "unicode/runtime/CharClasses.h"
#include "unicode/runtime/WideStrings.h"

namespace quillix {

int WideLength(const QString& text) {
    return static_cast<int>(text.size());
}

void WideSetLength(QString& text, int newLength) {
    text.resize(std::max(newLength, 0), QChar());
}

QChar WideGetChar(const QString& text, int index) {
    return index >= 1 && index <= text.size() ? text[index - 1] : QChar();
}

QString WideCopy(const QString& text, int index, int count) {
    return text.mid(std::max(index, 1) - 1, std::max(count, 0));
}

void WideInsert(const QString& part, QString& text, int index) {
    text.insert(std::clamp<qsizetype>(index, 1, text.size() + 1) - 1, part);
}

void WideDelete(QString& text, int index, int count) {
    if (index >= 1 && count > 0)
        text.remove(index - 1, count);
}

int WidePos(const QString& part, const QString& text) {
    return WidePosEx(part, text, 1);
}

int WidePosEx(const QString& part, const QString& text, std::uint32_t offset) {
    if (part.isEmpty() || offset == 0 || offset > text.size())
        return 0;
    return static_cast<int>(FindText(text, part, offset - 1) + 1);
}

QString WideReplaceAll(const QString& text, const QString& oldPattern, const QString& newPattern,
                       bool ignoreCase) {
    TReplaceFlags flags = ReplaceFlag::ReplaceAll;
    flags.setFlag(ReplaceFlag::IgnoreCase, ignoreCase);
    return Uni_WideStringReplace(text, oldPattern, newPattern, flags);
}

QString WideReplaceStr(const QString& text, const QString& oldPattern, const QString& newPattern) {
    return WideReplaceAll(text, oldPattern, newPattern, false);
}

QString WideReplaceText(const QString& text, const QString& oldPattern, const QString& newPattern) {
    return WideReplaceAll(text, oldPattern, newPattern, true);
}

QByteArray WideToAnsi(const QString& text) {
    return Narrow(text);
}

QString AnsiToWide(const QByteArray& bytes) {
    return Widen(bytes);
}

QString WideReverseString(QString text) {
    std::reverse(text.begin(), text.end());
    return text;
}

QString WidePadLeft(const QString& text, QChar padding, int length) {
    return text.rightJustified(length, padding);
}

QString StripAmpersands(const QString& caption) {
    return Trim(caption).remove(u'&');
}

QString WideKeepDigits(QStringView text) {
    QString digits;
    for (const QChar unit : text) {
        if (IsWideCharDigit(unit))
            digits += unit;
    }
    return digits;
}

qint64 ExtractDigitsAsNumber(QStringView text) {
    constexpr qint64 kRadix = 10;
    qint64 number = 0;
    for (const QChar unit : text) {
        if (unit < u'0' || unit > u'9')
            continue;
        const int digit = unit.unicode() - u'0';
        if (number > (std::numeric_limits<qint64>::max() - digit) / kRadix)
            return 0;
        number = number * kRadix + digit;
    }
    return number;
}

}  // namespace quillix
