#pragma once

#include <QString>

#include "engine/rules/Rule.h"

namespace quillix {

struct ExtensionParameters {
    QString Extension;  // without its dot
    bool Append = false;
};

// Changes, removes or appends an extension.
class TRuleExtension final : public TRule {
public:
    TRuleExtension();

    std::unique_ptr<TRule> Create() const override;
    QString GetStatement() override;
    QString GetConfig() const override;
    void SetConfig(const QString& config) override;
    void Apply(QString& fileName, const QString& filePath) override;

    ExtensionParameters Parameters;
};

}  // namespace quillix
