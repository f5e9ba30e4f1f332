#pragma once

#include <QString>

#include "engine/rules/Rule.h"

namespace quillix {

struct CleanUpParameters {
    bool BracketsRound = false;
    bool BracketsSquare = false;
    bool BracketsCurvy = false;
    bool SpacesDot = false;
    bool SpacesComma = false;
    bool SpacesUnderscore = false;
    bool SpacesPlus = false;
    bool SpacesWeb = false;
    bool SpacesSkipVersions = false;
    bool SpacesFix = true;
    bool SkipExtension = true;
};

// Strips bracketed parts, turns word separators into spaces and fixes the spacing.
class TRuleCleanUp final : public TRule {
public:
    TRuleCleanUp();

    std::unique_ptr<TRule> Create() const override;
    QString GetStatement() override;
    QString GetConfig() const override;
    void SetConfig(const QString& config) override;
    void Apply(QString& fileName, const QString& filePath) override;

    CleanUpParameters Parameters;
};

}  // namespace quillix
