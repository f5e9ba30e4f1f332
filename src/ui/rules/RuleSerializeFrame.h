#pragma once

#include "engine/rules/RuleSerialize.h"
#include "ui/rules/RuleFrame.h"

namespace quillix {

class TFrame_RuleSerialize final : public RuleFrame {
public:
    explicit TFrame_RuleSerialize(TRuleSerialize& rule);
};

}  // namespace quillix
