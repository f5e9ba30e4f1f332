#include "engine/rules/RuleStrip.h"

#include "engine/rules/RuleConfig.h"
#include "engine/rules/RuleText.h"
#include "platform/CaseMapping.h"
#include "unicode/runtime/WideStrings.h"

namespace quillix {

using namespace Qt::StringLiterals;

namespace {

constexpr std::tuple kKeys{
    ConfigKey{u"CheckDigits", &StripParameters::CheckDigits},
    ConfigKey{u"CheckSymbols", &StripParameters::CheckSymbols},
    ConfigKey{u"CheckBrackets", &StripParameters::CheckBrackets},
    ConfigKey{u"CheckUserDefined", &StripParameters::CheckUserDefined},
    ConfigKey{u"TextUserDefined", &StripParameters::TextUserDefined},
    ConfigKey{u"SkipExtension", &StripParameters::SkipExtension},
};

}  // namespace

TRuleStrip::TRuleStrip()
    : TRule(u"Strip"_s, u"Use this rule to strip sets of charachters from the filenames."_s) {}

std::unique_ptr<TRule> TRuleStrip::Create() const {
    return std::make_unique<TRuleStrip>();
}

QString TRuleStrip::GetConfig() const {
    return WriteConfig(Parameters, kKeys);
}

void TRuleStrip::SetConfig(const QString& config) {
    ReadConfig(config, Parameters, kKeys);
}

QString TRuleStrip::GetStatement() {
    return u"Strip characters "_s + Quoted(Chars()) + SkipExtensionRemark(Parameters.SkipExtension);
}

bool TRuleStrip::Prepare() {
    upperChars_ = Uni_WideUpperCase(Chars());
    return true;
}

void TRuleStrip::Apply(QString& fileName, const QString&) {
    const ExtensionAside extension(fileName, Parameters.SkipExtension);
    fileName.removeIf([this](QChar unit) { return upperChars_.contains(UpperUnit(unit)); });
}

QString TRuleStrip::Chars() const {
    QString chars;
    if (Parameters.CheckDigits)
        chars += StripParameters::Digits;
    if (Parameters.CheckSymbols)
        chars += StripParameters::Symbols;
    if (Parameters.CheckBrackets)
        chars += StripParameters::Brackets;
    if (Parameters.CheckUserDefined)
        chars += Parameters.TextUserDefined;
    return chars;
}

}  // namespace quillix
