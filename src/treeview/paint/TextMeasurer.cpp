#include "treeview/paint/TextMeasurer.h"

#include <algorithm>

#include <QFontMetrics>
#include <QFontMetricsF>

namespace quillix {
namespace {

// Latin, Greek and Cyrillic, with their digits and punctuation.
bool IsPlain(QChar letter) {
    constexpr char16_t kEndOfCyrillic = 0x530;
    if (letter >= u' ' && letter <= u'~')
        return true;
    return letter.unicode() < kEndOfCyrillic && letter.isPrint() && !letter.isMark();
}

}  // namespace

int TextMeasurer::Width(const QFont& font, const QString& text) {
    if (font != font_ || !std::all_of(text.begin(), text.end(), IsPlain))
        return QFontMetrics(font).horizontalAdvance(text);
    qreal width = 0;
    QChar before;
    for (const QChar letter : text) {
        width += Advance(before, letter);
        before = letter;
    }
    return qRound(width);
}

qreal TextMeasurer::Advance(QChar before, QChar letter) {
    const quint32 pair = quint32{before.unicode()} << 16 | letter.unicode();
    auto known = advances_.constFind(pair);
    if (known == advances_.constEnd()) {
        const QFontMetricsF metrics(font_);
        const QString start = before.isNull() ? QString() : QString(before);
        known = advances_.insert(
            pair, metrics.horizontalAdvance(start + letter) - metrics.horizontalAdvance(start));
    }
    return *known;
}

}  // namespace quillix
