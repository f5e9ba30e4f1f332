#pragma once

#include "engine/rules/RuleInsert.h"
#include "ui/rules/RuleFrame.h"

namespace quillix {

class TFrame_RuleInsert final : public RuleFrame {
public:
    TFrame_RuleInsert(TRuleInsert& rule, const FrameServices& services);
};

}  // namespace quillix
