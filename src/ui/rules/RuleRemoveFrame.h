#pragma once

#include "engine/rules/RuleRemove.h"
#include "ui/rules/OccurrencesFrame.h"

namespace quillix {

class TFrame_RuleRemove final : public OccurrencesFrame {
public:
    explicit TFrame_RuleRemove(TRuleRemove& rule);
};

}  // namespace quillix
