#include "engine/rules/Rule.h"

namespace quillix {

TRule* FindRuleByName(const TRules& rules, const QString& name) {
    const QByteArray wanted = name.toUtf8().toLower();
    for (const auto& rule : rules) {
        if (rule->Name().toUtf8().toLower() == wanted)
            return rule.get();
    }
    return nullptr;
}

std::unique_ptr<TRule> CloneRule(const TRule& rule) {
    auto clone = rule.Create();
    clone->SetConfig(rule.GetConfig());
    return clone;
}

}  // namespace quillix
