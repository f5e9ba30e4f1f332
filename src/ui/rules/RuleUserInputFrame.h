#pragma once

#include "engine/rules/RuleUserInput.h"
#include "ui/rules/RuleFrame.h"

namespace quillix {

class TFrame_RuleUserInput final : public RuleFrame {
public:
    explicit TFrame_RuleUserInput(TRuleUserInput& rule);
};

}  // namespace quillix
