#pragma once

#include <QString>
#include <QStringList>

#include "engine/rules/Rule.h"

namespace quillix {

struct UserInputParameters {
    QStringList Lines;
    bool LeaveOriginalExtension = false;
};

// Gives the files the lines of a text as their names, in the order of the run.
class TRuleUserInput final : public TRule {
public:
    TRuleUserInput();

    std::unique_ptr<TRule> Create() const override;
    QString GetStatement() override;
    QString GetConfig() const override;
    void SetConfig(const QString& config) override;
    bool Prepare() override;
    void Apply(QString& fileName, const QString& filePath) override;

    UserInputParameters Parameters;

private:
    qsizetype counter_ = 0;
};

}  // namespace quillix
