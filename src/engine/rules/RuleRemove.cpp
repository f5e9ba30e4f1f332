#include "engine/rules/RuleRemove.h"

#include "engine/rules/RuleConfig.h"
#include "engine/rules/RuleText.h"
#include "utilities/StringsArray.h"

namespace quillix {

using namespace Qt::StringLiterals;

namespace {

constexpr std::tuple kKeys{
    ConfigKey{u"Text", &RemoveParameters::Text},
    ConfigKey{u"Which", &RemoveParameters::Which},
    ConfigKey{u"SkipExtension", &RemoveParameters::SkipExtension},
    ConfigKey{u"CaseSensitive", &RemoveParameters::CaseSensitive},
};

}  // namespace

TRuleRemove::TRuleRemove()
    : TRule(u"Remove"_s, u"Use this rule to remove text from the filenames."_s) {}

std::unique_ptr<TRule> TRuleRemove::Create() const {
    return std::make_unique<TRuleRemove>();
}

QString TRuleRemove::GetConfig() const {
    return WriteConfig(Parameters, kKeys);
}

void TRuleRemove::SetConfig(const QString& config) {
    ReadConfig(config, Parameters, kKeys);
}

QString TRuleRemove::GetStatement() {
    QStringList items;
    for (const QString& part : parts_.isEmpty() ? QStringList{Parameters.Text} : parts_)
        items += Quoted(part);
    return OccurrencesStatement(Name(), Parameters.Which, items, Parameters.SkipExtension,
                                Parameters.CaseSensitive);
}

bool TRuleRemove::Prepare() {
    parts_ = WideSplitString(Parameters.Text, kPartSeparator);
    return true;
}

void TRuleRemove::Apply(QString& fileName, const QString&) {
    if (parts_.isEmpty())
        return;
    const ExtensionAside extension(fileName, Parameters.SkipExtension);
    for (const QString& part : std::as_const(parts_))
        ReplaceOccurrences(fileName, part, {}, Parameters.Which, Parameters.CaseSensitive);
}

}  // namespace quillix
