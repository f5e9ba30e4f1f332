#pragma once

#include "engine/rules/RuleCase.h"
#include "ui/rules/RuleFrame.h"

namespace quillix {

class TFrame_RuleCase final : public RuleFrame {
public:
    explicit TFrame_RuleCase(TRuleCase& rule);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ChooseNoChange();

    QButtonGroup* changes_ = nullptr;
};

}  // namespace quillix
