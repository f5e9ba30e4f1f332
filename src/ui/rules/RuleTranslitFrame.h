#pragma once

#include "engine/rules/RuleTranslit.h"
#include "ui/rules/RuleFrame.h"

namespace quillix {

class Translits;

class TFrame_RuleTranslit final : public RuleFrame {
public:
    TFrame_RuleTranslit(TRuleTranslit& rule, Translits& translits, const FrameServices& services);
};

}  // namespace quillix
