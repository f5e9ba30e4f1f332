#include "utilities/NumberText.h"

#include <array>

namespace quillix {

namespace {

struct SizeUnit {
    qint64 bytes;
    QStringView suffix;
};

constexpr std::array kSizeUnits{
    SizeUnit{qint64{1} << 30, u" Gb"},
    SizeUnit{qint64{1} << 20, u" Mb"},
    SizeUnit{qint64{1} << 10, u" Kb"},
};
constexpr int kSizeDecimals = 2;
constexpr qsizetype kGroupLength = 3;

}  // namespace

QString InsertThousandSeparators(QString digits, QChar separator) {
    for (qsizetype at = digits.size() - kGroupLength; at > 0; at -= kGroupLength)
        digits.insert(at, separator);
    return digits;
}

QString IntToStrGrouped(qint64 value, QChar separator) {
    return InsertThousandSeparators(QString::number(value), separator);
}

QString FormatDecimal(double value, int maxDecimals, QChar decimalSeparator) {
    QString text = QString::number(value, 'f', maxDecimals);
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
        text.chop(1);
    return text.replace(u'.', decimalSeparator);
}

QString FormatFileSize(qint64 size, QChar decimalSeparator) {
    for (const SizeUnit& unit : kSizeUnits) {
        if (size < unit.bytes)
            continue;
        const double count = static_cast<double>(size) / static_cast<double>(unit.bytes);
        return FormatDecimal(count, kSizeDecimals, decimalSeparator).append(unit.suffix);
    }
    return QString::number(size).append(u" bytes");
}

}  // namespace quillix
