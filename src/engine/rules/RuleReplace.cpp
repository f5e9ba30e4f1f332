#include "engine/rules/RuleReplace.h"

#include "engine/rules/RuleConfig.h"
#include "engine/rules/RuleText.h"
#include "utilities/StringsArray.h"

namespace quillix {

using namespace Qt::StringLiterals;

namespace {

constexpr std::tuple kKeys{
    ConfigKey{u"TextWhat", &ReplaceParameters::TextWhat},
    ConfigKey{u"TextWith", &ReplaceParameters::TextWith},
    ConfigKey{u"Which", &ReplaceParameters::Which},
    ConfigKey{u"SkipExtension", &ReplaceParameters::SkipExtension},
    ConfigKey{u"CaseSensitive", &ReplaceParameters::CaseSensitive},
};

QString StatementItem(const QString& what, const QString& with) {
    return Quoted(what) + u" with "_s + Quoted(with);
}

}  // namespace

TRuleReplace::TRuleReplace()
    : TRule(u"Replace"_s, u"Use this rule to replace text in the filenames."_s) {}

std::unique_ptr<TRule> TRuleReplace::Create() const {
    return std::make_unique<TRuleReplace>();
}

QString TRuleReplace::GetConfig() const {
    return WriteConfig(Parameters, kKeys);
}

void TRuleReplace::SetConfig(const QString& config) {
    ReadConfig(config, Parameters, kKeys);
}

QString TRuleReplace::GetStatement() {
    QStringList items;
    for (qsizetype i = 0; i < whatParts_.size(); ++i)
        items += StatementItem(whatParts_.at(i), withParts_.at(i));
    if (items.isEmpty())
        items += StatementItem(Parameters.TextWhat, Parameters.TextWith);
    return OccurrencesStatement(Name(), Parameters.Which, items, Parameters.SkipExtension,
                                Parameters.CaseSensitive);
}

bool TRuleReplace::Prepare() {
    whatParts_ = WideSplitString(Parameters.TextWhat, kPartSeparator);
    // The replacement of a single text is taken whole, separators and all.
    withParts_ = whatParts_.size() == 1 ? QStringList{Parameters.TextWith}
                                        : WideSplitString(Parameters.TextWith, kPartSeparator);
    withParts_.resize(whatParts_.size());
    return true;
}

void TRuleReplace::Apply(QString& fileName, const QString&) {
    if (whatParts_.isEmpty())
        return;
    const ExtensionAside extension(fileName, Parameters.SkipExtension);
    for (qsizetype i = 0; i < whatParts_.size(); ++i) {
        ReplaceOccurrences(fileName, whatParts_.at(i), withParts_.at(i), Parameters.Which,
                           Parameters.CaseSensitive);
    }
}

}  // namespace quillix
