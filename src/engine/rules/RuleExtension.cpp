#include "engine/rules/RuleExtension.h"

#include "engine/rules/RuleConfig.h"
#include "engine/rules/RuleText.h"
#include "utilities/FileNames.h"

namespace quillix {

using namespace Qt::StringLiterals;

namespace {

constexpr std::tuple kKeys{
    ConfigKey{u"Extension", &ExtensionParameters::Extension},
    ConfigKey{u"Append", &ExtensionParameters::Append},
};

}  // namespace

TRuleExtension::TRuleExtension()
    : TRule(u"Extension"_s, u"Use this rule to change extension of the filenames."_s) {}

std::unique_ptr<TRule> TRuleExtension::Create() const {
    return std::make_unique<TRuleExtension>();
}

QString TRuleExtension::GetConfig() const {
    return WriteConfig(Parameters, kKeys);
}

void TRuleExtension::SetConfig(const QString& config) {
    ReadConfig(config, Parameters, kKeys);
}

QString TRuleExtension::GetStatement() {
    if (Parameters.Append)
        return u"Append new extension "_s + Quoted(Parameters.Extension);
    if (Parameters.Extension.isEmpty())
        return u"Remove extension"_s;
    return u"Change extension to "_s + Quoted(Parameters.Extension);
}

void TRuleExtension::Apply(QString& fileName, const QString&) {
    if (!Parameters.Append)
        fileName = WideExtractBaseName(fileName);
    if (!Parameters.Extension.isEmpty())
        fileName.append(u'.').append(Parameters.Extension);
}

}  // namespace quillix
