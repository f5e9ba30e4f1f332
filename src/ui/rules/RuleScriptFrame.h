#pragma once

#include "engine/rules/RuleScript.h"
#include "ui/rules/RuleFrame.h"

namespace quillix {

class Scripts;
class TUniMemo;

class TFrame_RuleScript final : public RuleFrame {
public:
    TFrame_RuleScript(TRuleScript& rule, Scripts& scripts, const FrameServices& services);

private:
    void TryToCompile() const;

    TUniMemo* memo_ = nullptr;
};

}  // namespace quillix
