#pragma once

#include "engine/rules/RuleRegEx.h"
#include "ui/rules/RuleFrame.h"

namespace quillix {

class TFrame_RuleRegEx final : public RuleFrame {
public:
    TFrame_RuleRegEx(TRuleRegEx& rule, const FrameServices& services);
};

}  // namespace quillix
