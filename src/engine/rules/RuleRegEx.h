#pragma once

#include <memory>

#include <QString>

#include "engine/rules/Rule.h"

namespace quillix {

class TRegex;

struct RegExParameters {
    QString Expression;
    QString Replace;  // may refer to the groups of the match
    bool CaseSensitive = false;
    bool SkipExtension = true;
};

// Replaces every match of a regular expression. A pattern that does not compile, or is too costly
// for a name, leaves the name as it is.
class TRuleRegEx final : public TRule {
public:
    TRuleRegEx();
    ~TRuleRegEx() override;

    std::unique_ptr<TRule> Create() const override;
    QString GetStatement() override;
    QString GetConfig() const override;
    void SetConfig(const QString& config) override;
    bool Prepare() override;
    void Apply(QString& fileName, const QString& filePath) override;

    RegExParameters Parameters;

private:
    std::unique_ptr<TRegex> regex_;  // null unless the pattern compiles
};

}  // namespace quillix
