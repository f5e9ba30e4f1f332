#pragma once

#include <QString>
#include <QStringList>

#include "engine/rules/Occurrences.h"
#include "engine/rules/Rule.h"

namespace quillix {

struct RemoveParameters {
    QString Text;
    Occurrence Which = Occurrence::All;
    bool SkipExtension = true;
    bool CaseSensitive = false;
};

// Removes occurrences of one or more texts, one text after the other.
class TRuleRemove final : public TRule {
public:
    TRuleRemove();

    std::unique_ptr<TRule> Create() const override;
    QString GetStatement() override;
    QString GetConfig() const override;
    void SetConfig(const QString& config) override;
    bool Prepare() override;
    void Apply(QString& fileName, const QString& filePath) override;

    RemoveParameters Parameters;

private:
    QStringList parts_;
};

}  // namespace quillix
