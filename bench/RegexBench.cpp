#include <QRegularExpression>
#include <QStringList>

#include "Ratio.h"
#include "regex/Regex.h"

namespace quillix::bench {
namespace {

constexpr int kNameCount = 100'000;

struct Replacement {
    QString pattern;
    QString ours;
    QString reference;  // the same template in Qt's notation
};

QStringList MakeNames() {
    const QStringList shapes = {"IMG_%1_holiday at the lake.jpg", "The Band - %1_Live in Paris.mp3",
                                "quarterly report (draft %1).docx", "DSC%1.png",
                                "the.long.show.s01e%1.final.mkv"};
    QStringList names;
    for (int i = 0; i < kNameCount; ++i)
        names += shapes[i % shapes.size()].arg(i);
    return names;
}

// Each pattern runs over all the names, once with case ignored, as a new rule has it, and once not.
void regex_replace(benchmark::State& state) {
    const QStringList names = MakeNames();
    const Replacement replacements[] = {
        {"holiday", "trip", "trip"},
        {"(\\d+)_(\\w+)", "$2_$1", "\\2_\\1"},
        {"(draft|final|live)", "[$1]", "[\\1]"},
        {"^the[ .]", "", ""},
    };
    QStringList ourResults;
    QStringList referenceResults;
    const auto measure = [&](QStringList& results, auto replaceAll) {
        results.clear();
        results.reserve(2 * std::ssize(replacements) * names.size());
        return SecondsOf([&] {
            for (const Replacement& replacement : replacements) {
                replaceAll(replacement, true);
                replaceAll(replacement, false);
            }
        });
    };
    const auto ours = [&](const Replacement& replacement, bool ignoreCase) {
        TRegex regex;
        regex.SetExpression(replacement.pattern);
        regex.SetModifier(regex::Modifier::IgnoreCase, ignoreCase);
        for (const QString& name : names)
            ourResults += regex.Replace(name, replacement.ours, true);
    };
    const auto reference = [&](const Replacement& replacement, bool ignoreCase) {
        const QRegularExpression expression(replacement.pattern,
                                            ignoreCase ? QRegularExpression::CaseInsensitiveOption
                                                       : QRegularExpression::NoPatternOption);
        expression.optimize();
        for (QString name : names)
            referenceResults += name.replace(expression, replacement.reference);
    };

    ReportRatio(
        state, [&] { return measure(ourResults, ours); },
        [&] { return measure(referenceResults, reference); });
    if (ourResults != referenceResults)
        state.SkipWithError("the results differ");
}
RATIO_BENCHMARK(regex_replace, 5);

}  // namespace
}  // namespace quillix::bench
