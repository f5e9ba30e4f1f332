#include "engine/rules/RuleRegEx.h"

#include "engine/rules/RuleConfig.h"
#include "engine/rules/RuleText.h"
#include "regex/Regex.h"

namespace quillix {

using namespace Qt::StringLiterals;

namespace {

constexpr std::tuple kKeys{
    ConfigKey{u"Expression", &RegExParameters::Expression},
    ConfigKey{u"Replace", &RegExParameters::Replace},
    ConfigKey{u"CaseSensitive", &RegExParameters::CaseSensitive},
    ConfigKey{u"SkipExtension", &RegExParameters::SkipExtension},
};

}  // namespace

TRuleRegEx::TRuleRegEx()
    : TRule(u"RegEx"_s,
            u"Use this rule to replace text in the filenames using regular expressions."_s) {}

TRuleRegEx::~TRuleRegEx() = default;

std::unique_ptr<TRule> TRuleRegEx::Create() const {
    return std::make_unique<TRuleRegEx>();
}

QString TRuleRegEx::GetConfig() const {
    return WriteConfig(Parameters, kKeys);
}

void TRuleRegEx::SetConfig(const QString& config) {
    ReadConfig(config, Parameters, kKeys);
}

QString TRuleRegEx::GetStatement() {
    return u"Replace pattern "_s + Quoted(Parameters.Expression) + u" with "_s +
           Quoted(Parameters.Replace) +
           (Parameters.CaseSensitive ? u" case-sensitive"_s : QString()) +
           SkipExtensionRemark(Parameters.SkipExtension);
}

bool TRuleRegEx::Prepare() {
    regex_ = std::make_unique<TRegex>();
    regex_->SetModifier(regex::Modifier::IgnoreCase, !Parameters.CaseSensitive);
    regex_->SetExpression(Parameters.Expression);
    try {
        regex_->IsProgrammOk();
    } catch (const ERegex&) {
        regex_.reset();
    }
    return true;
}

void TRuleRegEx::Apply(QString& fileName, const QString&) {
    if (!regex_)
        return;
    const QString original = fileName;
    try {
        const ExtensionAside extension(fileName, Parameters.SkipExtension);
        fileName = regex_->Replace(fileName, Parameters.Replace, true);
    } catch (const ERegex&) {
        fileName = original;
    }
}

}  // namespace quillix
