#include "engine/rules/RuleCleanUp.h"

#include <algorithm>
#include <array>

#include <QStringList>

#include "engine/rules/RuleConfig.h"
#include "engine/rules/RuleText.h"
#include "platform/Conversions.h"
#include "unicode/runtime/CharClasses.h"

namespace quillix {

using namespace Qt::StringLiterals;

namespace {

constexpr std::tuple kKeys{
    ConfigKey{u"BracketsRound", &CleanUpParameters::BracketsRound},
    ConfigKey{u"BracketsSquare", &CleanUpParameters::BracketsSquare},
    ConfigKey{u"BracketsCurvy", &CleanUpParameters::BracketsCurvy},
    ConfigKey{u"SpacesDot", &CleanUpParameters::SpacesDot},
    ConfigKey{u"SpacesComma", &CleanUpParameters::SpacesComma},
    ConfigKey{u"SpacesUnderscore", &CleanUpParameters::SpacesUnderscore},
    ConfigKey{u"SpacesPlus", &CleanUpParameters::SpacesPlus},
    ConfigKey{u"SpacesWeb", &CleanUpParameters::SpacesWeb},
    ConfigKey{u"SpacesSkipVersions", &CleanUpParameters::SpacesSkipVersions},
    ConfigKey{u"SpacesFix", &CleanUpParameters::SpacesFix},
    ConfigKey{u"SkipExtension", &CleanUpParameters::SkipExtension},
};

struct Separator {
    bool CleanUpParameters::*enabled;
    QStringView text;
};

constexpr std::array kSeparators{
    Separator{&CleanUpParameters::SpacesDot, u"."},
    Separator{&CleanUpParameters::SpacesComma, u","},
    Separator{&CleanUpParameters::SpacesUnderscore, u"_"},
    Separator{&CleanUpParameters::SpacesPlus, u"+"},
    Separator{&CleanUpParameters::SpacesWeb, u"%20"},
};

// Brackets are not balanced: a part ends at the first closing one.
void RemoveBracketed(QString& text, QChar opening, QChar closing) {
    for (qsizetype start = text.indexOf(opening); start >= 0;
         start = text.indexOf(opening, start)) {
        const qsizetype end = text.indexOf(closing, start + 1);
        if (end < 0)
            return;
        text.remove(start, end + 1 - start);
    }
}

bool IsBetweenDigits(const QString& text, qsizetype start, qsizetype length) {
    return start > 0 && start + length < text.size() && IsWideCharDigit(text[start - 1]) &&
           IsWideCharDigit(text[start + length]);
}

void ReplaceWithSpaces(QString& text, QStringView separator, bool skipVersions) {
    for (qsizetype at = text.indexOf(separator); at >= 0; at = text.indexOf(separator, at + 1)) {
        if (skipVersions && IsBetweenDigits(text, at, separator.size()))
            continue;
        text[at] = u' ';
        text.remove(at + 1, separator.size() - 1);
    }
}

void FixSpaces(QString& text) {
    const auto bothSpaces = [](QChar left, QChar right) { return left == u' ' && right == u' '; };
    const auto end = std::unique(text.begin(), text.end(), bothSpaces);
    text.truncate(end - text.begin());
    if (!text.isEmpty() && (text.front() <= u' ' || text.back() <= u' '))
        text = Trim(text);
}

QString BracketsClause(const CleanUpParameters& parameters) {
    QString brackets;
    if (parameters.BracketsRound)
        brackets += u" (..) "_s;
    if (parameters.BracketsSquare)
        brackets += u" [..] "_s;
    if (parameters.BracketsCurvy)
        brackets += u" {..} "_s;
    return brackets.isEmpty() ? QString() : u"Strip out contents of brackets"_s + brackets;
}

QString SeparatorsClause(const CleanUpParameters& parameters) {
    QString separators;
    for (const Separator& separator : kSeparators) {
        if (parameters.*separator.enabled)
            separators += u' ' + Quoted(separator.text.toString()) + u' ';
    }
    if (separators.isEmpty())
        return {};
    if (parameters.SpacesSkipVersions)
        separators += u" (skip versions)"_s;
    return u"Replace with spaces "_s + separators;
}

}  // namespace

TRuleCleanUp::TRuleCleanUp() : TRule(u"CleanUp"_s, u"Use this rule to clean up the filenames."_s) {}

std::unique_ptr<TRule> TRuleCleanUp::Create() const {
    return std::make_unique<TRuleCleanUp>();
}

QString TRuleCleanUp::GetConfig() const {
    return WriteConfig(Parameters, kKeys);
}

void TRuleCleanUp::SetConfig(const QString& config) {
    ReadConfig(config, Parameters, kKeys);
}

QString TRuleCleanUp::GetStatement() {
    QStringList clauses{BracketsClause(Parameters), SeparatorsClause(Parameters)};
    clauses.removeAll(QString());
    if (Parameters.SpacesFix)
        clauses += u"Fix spaces"_s;
    return clauses.join(u", ") + SkipExtensionRemark(Parameters.SkipExtension);
}

void TRuleCleanUp::Apply(QString& fileName, const QString&) {
    const ExtensionAside extension(fileName, Parameters.SkipExtension);
    if (Parameters.BracketsSquare)
        RemoveBracketed(fileName, u'[', u']');
    if (Parameters.BracketsRound)
        RemoveBracketed(fileName, u'(', u')');
    if (Parameters.BracketsCurvy)
        RemoveBracketed(fileName, u'{', u'}');
    for (const Separator& separator : kSeparators) {
        if (Parameters.*separator.enabled)
            ReplaceWithSpaces(fileName, separator.text, Parameters.SpacesSkipVersions);
    }
    if (Parameters.SpacesFix)
        FixSpaces(fileName);
}

}  // namespace quillix
