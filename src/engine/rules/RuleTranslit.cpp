#include "engine/rules/RuleTranslit.h"

#include <algorithm>
#include <utility>

#include "engine/rules/RuleConfig.h"
#include "engine/rules/RuleText.h"
#include "platform/CaseMapping.h"
#include "unicode/runtime/CharClasses.h"
#include "unicode/runtime/WideStrings.h"
#include "utilities/StringsArray.h"

namespace quillix {

using namespace Qt::StringLiterals;

namespace {

constexpr std::tuple kKeys{
    ConfigKey{u"Alphabet", &TranslitParameters::Alphabet},
    ConfigKey{u"Direction", &TranslitParameters::Direction},
    ConfigKey{u"SkipExtension", &TranslitParameters::SkipExtension},
};

// `first` is the first character of the replaced text and `next` the one after it. A capital
// before another capital is taken for a word in capitals.
QString InCaseOf(QChar first, QChar next, const QString& replacement) {
    QString text = Uni_WideLowerCase(replacement);
    if (text.isEmpty() || IsWideCharLower(first))
        return text;
    if (IsWideCharUpper(next))
        return Uni_WideUpperCase(text);
    text.front() = UpperUnit(text.front());
    return text;
}

}  // namespace

TRuleTranslit::TRuleTranslit()
    : TRule(
          u"Translit"_s,
          u"Use this rule to transliterate letters in the filenames from one language into another."_s) {
}

std::unique_ptr<TRule> TRuleTranslit::Create() const {
    return std::make_unique<TRuleTranslit>();
}

QString TRuleTranslit::GetConfig() const {
    return WriteConfig(Parameters, kKeys);
}

void TRuleTranslit::SetConfig(const QString& config) {
    ReadConfig(config, Parameters, kKeys);
}

QString TRuleTranslit::GetStatement() {
    Prepare();
    QString statement = u"Transliterate"_s;
    int shown = 0;
    for (const Pair& pair : pairs_) {
        if (pair.from.isEmpty() || pair.to.isEmpty())
            continue;
        statement += u' ' + pair.from + u"->"_s + pair.to;
        if (&pair != &pairs_.back())
            statement += u", "_s;
        ++shown;
    }
    return statement + u" (%1 parts)"_s.arg(shown) + SkipExtensionRemark(Parameters.SkipExtension);
}

bool TRuleTranslit::Prepare() {
    pairs_.clear();
    const bool backward = Parameters.Direction == TranslitDirection::Backward;
    if (!backward && Parameters.Direction != TranslitDirection::Forward)
        return true;

    const QString alphabet = QString(Parameters.Alphabet).replace(u"\r\n"_s, u"\n"_s);
    for (const QString& line : WideSplitString(alphabet, u"\n")) {
        const qsizetype equals = line.indexOf(u'=');
        Pair pair = equals < 0 ? Pair{line, {}} : Pair{line.left(equals), line.mid(equals + 1)};
        if (backward)
            std::swap(pair.from, pair.to);
        pairs_.push_back(std::move(pair));
    }
    return true;
}

// The scan moves with the end of the name: every step, replacement or not, leaves one character
// fewer after it. So it always ends, and it looks again at the tail of a replacement whose source
// was longer than one character.
void TRuleTranslit::Apply(QString& fileName, const QString&) {
    if (pairs_.empty())
        return;
    const ExtensionAside extension(fileName, Parameters.SkipExtension);
    for (qsizetype rest = fileName.size(); rest > 0; rest = std::min(rest - 1, fileName.size())) {
        const QStringView text = QStringView(fileName).last(rest);
        const Pair* pair = PairAtStartOf(text);
        if (!pair)
            continue;
        const qsizetype length = pair->from.size();
        const QChar next = length < rest ? text[length] : QChar();
        fileName.replace(fileName.size() - rest, length, InCaseOf(text.front(), next, pair->to));
    }
}

// A pair with an empty source hides those after it.
const TRuleTranslit::Pair* TRuleTranslit::PairAtStartOf(QStringView text) const {
    for (const Pair& pair : pairs_) {
        if (pair.from.isEmpty())
            break;
        if (StartsWithText(text, pair.from))
            return &pair;
    }
    return nullptr;
}

}  // namespace quillix
