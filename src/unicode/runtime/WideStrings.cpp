#include "unicode/runtime/WideStrings.h"

#include <algorithm>

#include <QCollator>
#include <QVarLengthArray>

#include "platform/CaseMapping.h"
#include "platform/Interruption.h"
#include "platform/TextSearch.h"
#include "unicode/runtime/CharClasses.h"

namespace quillix {
namespace {

template <typename Map>
QString Mapped(QString text, Map map) {
    // Text that is already right keeps sharing its buffer.
    const auto changes = [&](QChar unit) { return map(unit) != unit; };
    const qsizetype first = std::find_if(text.cbegin(), text.cend(), changes) - text.cbegin();
    if (first < text.size())
        std::transform(text.begin() + first, text.end(), text.begin() + first, map);
    return text;
}

const QCollator& Collator() {
    thread_local const QCollator collator = [] {
        QCollator own;
        // The C locale would order by code point: "Z" before "a".
        if (own.locale().language() == QLocale::C)
            own.setLocale(QLocale::English);
        return own;
    }();
    return collator;
}

QVarLengthArray<QChar> UpperUnits(QStringView text) {
    QVarLengthArray<QChar> units(text.size());
    std::transform(text.begin(), text.end(), units.begin(), UpperUnit);
    return units;
}

QStringView LineBreak(LineBreakStyle style) {
    return style == LineBreakStyle::Lf ? u"\n" : style == LineBreakStyle::Cr ? u"\r" : u"\r\n";
}

// Calls `piece` with the lines and the breaks of the adjusted text, in order.
template <typename Piece>
void ForEachAdjustedPiece(QStringView text, LineBreakStyle style, Piece piece) {
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n' && text[i] != QChar::LineSeparator)
            continue;
        piece(text.sliced(lineStart, i - lineStart));
        piece(LineBreak(style));
        i += text.sliced(i).startsWith(u"\r\n");
        lineStart = i + 1;
    }
    piece(text.sliced(lineStart));
}

}  // namespace

QString Uni_WideUpperCase(QString text) {
    return Mapped(std::move(text), [](QChar unit) { return UpperUnit(unit); });
}

QString Uni_WideLowerCase(QString text) {
    return Mapped(std::move(text), [](QChar unit) { return LowerUnit(unit); });
}

bool WideSameText(QStringView a, QStringView b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](QChar x, QChar y) { return x == y || UpperUnit(x) == UpperUnit(y); });
}

int WideCompareStr(QStringView a, QStringView b) {
    int order = Collator().compare(a, b);
    // A collator passes over some characters, but only the same text may compare as 0.
    if (order == 0)
        order = a.compare(b);
    return (order > 0) - (order < 0);
}

int WideCompareText(QStringView a, QStringView b) {
    return WideCompareStr(UpperUnits(a), UpperUnits(b));
}

QChar WideLastCharValue(QStringView text) {
    return text.isEmpty() ? QChar() : text.back();
}

qsizetype WideTextPos(const QString& part, const QString& text) {
    return part.isEmpty() ? 0 : FindText(Uni_WideUpperCase(text), Uni_WideUpperCase(part)) + 1;
}

QString Uni_WideStringReplace(const QString& text, const QString& oldPattern,
                              const QString& newPattern, TReplaceFlags flags, bool wholeWord) {
    if (oldPattern.isEmpty())
        return text;
    const bool ignoreCase = flags & ReplaceFlag::IgnoreCase;
    const QString searched = ignoreCase ? Uni_WideUpperCase(text) : text;
    const QString wanted = ignoreCase ? Uni_WideUpperCase(oldPattern) : oldPattern;

    QString result;
    qsizetype done = 0;
    InterruptionPoll poll;
    for (qsizetype hit; (hit = FindText(searched, wanted, done)) >= 0;) {
        poll.Step(hit - done + newPattern.size() + 1);
        result += QStringView(text).sliced(done, hit - done);
        done = hit + wanted.size();
        const QChar next = done < text.size() ? text[done] : QChar();
        if (wholeWord &&
            !(IsWordBoundaryChar(WideLastCharValue(result)) && IsWordBoundaryChar(next))) {
            result += QStringView(text).sliced(hit, wanted.size());
            continue;
        }
        result += newPattern;
        if (!(flags & ReplaceFlag::ReplaceAll))
            break;
    }
    if (done == 0)
        return text;
    result += QStringView(text).sliced(done);
    return result;
}

qsizetype WideAdjustLineBreaksLength(QStringView text, LineBreakStyle style) {
    qsizetype length = 0;
    ForEachAdjustedPiece(text, style, [&](QStringView piece) { length += piece.size(); });
    return length;
}

QString WideAdjustLineBreaks(QStringView text, LineBreakStyle style) {
    QString result;
    result.reserve(WideAdjustLineBreaksLength(text, style));
    ForEachAdjustedPiece(text, style, [&](QStringView piece) { result += piece; });
    return result;
}

QString WideExtractToken(QStringView& rest, QChar delimiter) {
    const qsizetype length = std::find(rest.begin(), rest.end(), delimiter) - rest.begin();
    const QStringView token = rest.first(length);
    rest = rest.mid(length + 1);
    return token.toString();
}

QStringList WideSplitToArray(QStringView text, QChar delimiter) {
    QStringList pieces;
    for (QString piece; !(piece = WideExtractToken(text, delimiter)).isEmpty();)
        pieces += piece;
    return pieces;
}

}  // namespace quillix
