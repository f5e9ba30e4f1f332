#pragma once

#include "engine/rules/RuleCleanUp.h"
#include "ui/rules/RuleFrame.h"

namespace quillix {

class TFrame_RuleCleanUp final : public RuleFrame {
public:
    explicit TFrame_RuleCleanUp(TRuleCleanUp& rule);
};

}  // namespace quillix
