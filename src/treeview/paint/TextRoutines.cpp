#include "treeview/paint/TextRoutines.h"

#include <algorithm>
#include <vector>

#include <QTextBoundaryFinder>

namespace quillix {
namespace {

// The places inside the text where one character, as a reader sees it, ends and the next begins.
std::vector<qsizetype> InnerBoundaries(const QString& text) {
    std::vector<qsizetype> boundaries;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() > 0 && finder.position() < text.size())
        boundaries.push_back(finder.position());
    return boundaries;
}

}  // namespace

QString ShortenString(const QFontMetrics& metrics, const QString& text, int width,
                      bool rightToLeft) {
    const QString ellipsis = QStringLiteral("...");
    const int space = width - metrics.horizontalAdvance(ellipsis);
    if (text.isEmpty() || space <= 0)
        return {};

    std::vector<qsizetype> cuts = InnerBoundaries(text);
    if (rightToLeft)
        std::reverse(cuts.begin(), cuts.end());
    const auto kept = [&](qsizetype cut) { return rightToLeft ? text.mid(cut) : text.left(cut); };
    const auto tooWide = std::partition_point(cuts.begin(), cuts.end(), [&](qsizetype cut) {
        return metrics.horizontalAdvance(kept(cut)) <= space;
    });
    const QString part = tooWide == cuts.begin() ? QString() : kept(*std::prev(tooWide));
    return rightToLeft ? ellipsis + part : part + ellipsis;
}

QString ShortenLongWords(const QFontMetrics& metrics, const QString& text, int width) {
    constexpr QChar kZeroWidthSpace = u'\u200B';
    QString result;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype start = 0; finder.toNextBoundary() > 0; start = finder.position()) {
        qsizetype end = finder.position();
        while (end > start && text[end - 1].isSpace())
            --end;
        const QString word = text.mid(start, end - start);
        const QString gap = text.mid(end, finder.position() - end);
        if (metrics.horizontalAdvance(word) <= width)
            result += word + gap;
        else  // the line must still be able to break behind the dots
            result += ShortenString(metrics, word, width, false) +
                      (gap.isEmpty() ? QString(kZeroWidthSpace) : gap);
    }
    return result;
}

QString WithoutLastCharacter(const QString& text) {
    const std::vector<qsizetype> boundaries = InnerBoundaries(text);
    return boundaries.empty() ? QString() : text.left(boundaries.back());
}

}  // namespace quillix
