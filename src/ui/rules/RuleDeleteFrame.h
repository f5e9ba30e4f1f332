#pragma once

#include "engine/rules/RuleDelete.h"
#include "ui/rules/RuleFrame.h"

namespace quillix {

class TFrame_RuleDelete final : public RuleFrame {
public:
    explicit TFrame_RuleDelete(TRuleDelete& rule);
};

}  // namespace quillix
