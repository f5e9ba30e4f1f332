#include "engine/rules/Occurrences.h"

#include "engine/rules/RuleText.h"

namespace quillix {

using namespace Qt::StringLiterals;

namespace {

QString OccurrenceWord(Occurrence which) {
    switch (which) {
    case Occurrence::First: return u" first"_s;
    case Occurrence::Last: return u" last"_s;
    case Occurrence::All: return u" all"_s;
    case Occurrence::None: break;
    }
    return {};
}

}  // namespace

void ReplaceOccurrences(QString& text, QStringView what, QStringView with, Occurrence which,
                        bool caseSensitive) {
    if (what.isEmpty())
        return;
    const auto replaceAt = [&](qsizetype at) {
        const QStringView rest = QStringView(text).sliced(at);
        const bool matches = caseSensitive ? rest.startsWith(what) : StartsWithText(rest, what);
        if (matches)
            text.replace(at, what.size(), with.data(), with.size());
        return matches;
    };

    if (which == Occurrence::First) {
        for (qsizetype at = 0; at < text.size(); ++at) {
            if (replaceAt(at))
                return;
        }
    } else if (which == Occurrence::Last || which == Occurrence::All) {
        for (qsizetype at = text.size() - 1; at >= 0; --at) {
            if (replaceAt(at) && which == Occurrence::Last)
                return;
        }
    }
}

QString OccurrencesStatement(const QString& verb, Occurrence which, const QStringList& items,
                             bool skipExtension, bool caseSensitive) {
    QString statement = verb + OccurrenceWord(which) + u' ' + items.join(u", ");
    statement += SkipExtensionRemark(skipExtension);
    if (caseSensitive)
        statement += u" (case sensitive)"_s;
    return statement;
}

}  // namespace quillix
