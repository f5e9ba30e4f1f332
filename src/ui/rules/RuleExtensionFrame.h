#pragma once

#include "engine/rules/RuleExtension.h"
#include "ui/rules/RuleFrame.h"

namespace quillix {

class TFrame_RuleExtension final : public RuleFrame {
public:
    explicit TFrame_RuleExtension(TRuleExtension& rule);
};

}  // namespace quillix
