#pragma once

#include "engine/rules/RuleReplace.h"
#include "ui/rules/OccurrencesFrame.h"

namespace quillix {

class TFrame_RuleReplace final : public OccurrencesFrame {
public:
    TFrame_RuleReplace(TRuleReplace& rule, const FrameServices& services);
};

}  // namespace quillix
