#include "ui/rules/RuleFrames.h"

#include "platform/Exception.h"
#include "ui/rules/RuleCaseFrame.h"
#include "ui/rules/RuleCleanUpFrame.h"
#include "ui/rules/RuleDeleteFrame.h"
#include "ui/rules/RuleExtensionFrame.h"
#include "ui/rules/RuleInsertFrame.h"
#include "ui/rules/RuleRegExFrame.h"
#include "ui/rules/RuleRemoveFrame.h"
#include "ui/rules/RuleReplaceFrame.h"
#include "ui/rules/RuleScriptFrame.h"
#include "ui/rules/RuleSerializeFrame.h"
#include "ui/rules/RuleStripFrame.h"
#include "ui/rules/RuleTranslitFrame.h"
#include "ui/rules/RuleUserInputFrame.h"

namespace quillix {

std::unique_ptr<RuleFrame> CreateRuleFrame(TRule& rule, Translits& translits, Scripts& scripts,
                                           const FrameServices& services) {
    if (auto* typed = dynamic_cast<TRuleInsert*>(&rule))
        return std::make_unique<TFrame_RuleInsert>(*typed, services);
    if (auto* typed = dynamic_cast<TRuleDelete*>(&rule))
        return std::make_unique<TFrame_RuleDelete>(*typed);
    if (auto* typed = dynamic_cast<TRuleRemove*>(&rule))
        return std::make_unique<TFrame_RuleRemove>(*typed);
    if (auto* typed = dynamic_cast<TRuleReplace*>(&rule))
        return std::make_unique<TFrame_RuleReplace>(*typed, services);
    if (auto* typed = dynamic_cast<TRuleExtension*>(&rule))
        return std::make_unique<TFrame_RuleExtension>(*typed);
    if (auto* typed = dynamic_cast<TRuleStrip*>(&rule))
        return std::make_unique<TFrame_RuleStrip>(*typed);
    if (auto* typed = dynamic_cast<TRuleCase*>(&rule))
        return std::make_unique<TFrame_RuleCase>(*typed);
    if (auto* typed = dynamic_cast<TRuleSerialize*>(&rule))
        return std::make_unique<TFrame_RuleSerialize>(*typed);
    if (auto* typed = dynamic_cast<TRuleCleanUp*>(&rule))
        return std::make_unique<TFrame_RuleCleanUp>(*typed);
    if (auto* typed = dynamic_cast<TRuleTranslit*>(&rule))
        return std::make_unique<TFrame_RuleTranslit>(*typed, translits, services);
    if (auto* typed = dynamic_cast<TRuleRegEx*>(&rule))
        return std::make_unique<TFrame_RuleRegEx>(*typed, services);
    if (auto* typed = dynamic_cast<TRuleScript*>(&rule))
        return std::make_unique<TFrame_RuleScript>(*typed, scripts, services);
    if (auto* typed = dynamic_cast<TRuleUserInput*>(&rule))
        return std::make_unique<TFrame_RuleUserInput>(*typed);
    throw Exception("There is no editor for the rule " + rule.Name());
}

}  // namespace quillix
