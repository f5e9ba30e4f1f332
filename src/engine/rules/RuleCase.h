#pragma once

#include <cstdint>

#include <QString>
#include <QStringList>

#include "engine/rules/Rule.h"

namespace quillix {

enum class CaseChange : std::uint8_t {
    None,
    AllLower,
    AllUpper,
    Capitalize,
    Invert,
    FirstLetterCapital,
};

struct CaseParameters {
    CaseChange What = CaseChange::Capitalize;
    bool SkipExtension = true;
    bool ExtensionAlwaysLowerCase = false;
    bool ForceCase = false;
    QString FragmentsText;  // separated by single spaces
};

// Changes the case of letters, and forces the spelling of given fragments.
class TRuleCase final : public TRule {
public:
    TRuleCase();

    std::unique_ptr<TRule> Create() const override;
    QString GetStatement() override;
    QString GetConfig() const override;
    void SetConfig(const QString& config) override;
    bool Prepare() override;
    void Apply(QString& fileName, const QString& filePath) override;

    CaseParameters Parameters;

private:
    QStringList fragments_;
};

}  // namespace quillix
