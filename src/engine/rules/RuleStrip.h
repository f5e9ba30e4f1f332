#pragma once

#include <QString>

#include "engine/rules/Rule.h"

namespace quillix {

struct StripParameters {
    static constexpr QStringView Digits = u"1234567890";
    static constexpr QStringView Symbols = u"!?@#$%^&~`_+-=.,";
    static constexpr QStringView Brackets = u"(){}[]";

    bool CheckDigits = false;
    bool CheckSymbols = false;
    bool CheckBrackets = false;
    bool CheckUserDefined = false;
    QString TextUserDefined;
    bool SkipExtension = true;
};

// Deletes every one of a set of characters, in either case.
class TRuleStrip final : public TRule {
public:
    TRuleStrip();

    std::unique_ptr<TRule> Create() const override;
    QString GetStatement() override;
    QString GetConfig() const override;
    void SetConfig(const QString& config) override;
    bool Prepare() override;
    void Apply(QString& fileName, const QString& filePath) override;

    StripParameters Parameters;

private:
    QString Chars() const;

    QString upperChars_;
};

}  // namespace quillix
