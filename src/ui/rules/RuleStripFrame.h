#pragma once

#include "engine/rules/RuleStrip.h"
#include "ui/rules/RuleFrame.h"

namespace quillix {

class TFrame_RuleStrip final : public RuleFrame {
public:
    explicit TFrame_RuleStrip(TRuleStrip& rule);

private:
    void AddFixedSet(const QString& name, const QString& caption, bool& checked,
                     QStringView characters);
};

}  // namespace quillix
