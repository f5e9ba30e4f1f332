#include "engine/rules/RuleRegistry.h"

#include "engine/rules/RuleCase.h"
#include "engine/rules/RuleCleanUp.h"
#include "engine/rules/RuleDelete.h"
#include "engine/rules/RuleExtension.h"
#include "engine/rules/RuleInsert.h"
#include "engine/rules/RuleRegEx.h"
#include "engine/rules/RuleRemove.h"
#include "engine/rules/RuleReplace.h"
#include "engine/rules/RuleScript.h"
#include "engine/rules/RuleSerialize.h"
#include "engine/rules/RuleStrip.h"
#include "engine/rules/RuleTranslit.h"
#include "engine/rules/RuleUserInput.h"

namespace quillix {

RuleRegistry::RuleRegistry(Prompter& prompter) {
    RegisterRules(prompter);
}

void RuleRegistry::RegisterRules(Prompter& prompter) {
    prototypes_.push_back(std::make_unique<TRuleInsert>());
    prototypes_.push_back(std::make_unique<TRuleDelete>());
    prototypes_.push_back(std::make_unique<TRuleRemove>());
    prototypes_.push_back(std::make_unique<TRuleReplace>());
    prototypes_.push_back(std::make_unique<TRuleExtension>());
    prototypes_.push_back(std::make_unique<TRuleStrip>());
    prototypes_.push_back(std::make_unique<TRuleCase>());
    prototypes_.push_back(std::make_unique<TRuleSerialize>(random_));
    prototypes_.push_back(std::make_unique<TRuleCleanUp>());
    prototypes_.push_back(std::make_unique<TRuleTranslit>());
    prototypes_.push_back(std::make_unique<TRuleRegEx>());
    prototypes_.push_back(std::make_unique<TRuleScript>(prompter, random_));
    prototypes_.push_back(std::make_unique<TRuleUserInput>());
}

std::unique_ptr<TRule> RuleRegistry::CreateRule(const QString& name, const QString& config) const {
    const TRule* prototype = FindRuleByName(prototypes_, name);
    if (!prototype)
        return nullptr;
    auto rule = prototype->Create();
    rule->SetConfig(config);
    return rule;
}

}  // namespace quillix
