#pragma once

#include <QString>
#include <QStringList>

#include "engine/rules/Occurrences.h"
#include "engine/rules/Rule.h"

namespace quillix {

struct ReplaceParameters {
    QString TextWhat;
    QString TextWith;
    Occurrence Which = Occurrence::All;
    bool SkipExtension = true;
    bool CaseSensitive = false;
};

// Replaces occurrences of one or more texts, one text after the other.
class TRuleReplace final : public TRule {
public:
    TRuleReplace();

    std::unique_ptr<TRule> Create() const override;
    QString GetStatement() override;
    QString GetConfig() const override;
    void SetConfig(const QString& config) override;
    bool Prepare() override;
    void Apply(QString& fileName, const QString& filePath) override;

    ReplaceParameters Parameters;

private:
    QStringList whatParts_;
    QStringList withParts_;  // as many as whatParts_
};

}  // namespace quillix
