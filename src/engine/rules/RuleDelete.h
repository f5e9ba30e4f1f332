#pragma once

#include <cstdint>

#include <QString>

#include "engine/rules/Rule.h"

namespace quillix {

enum class DeleteFrom : std::uint8_t { None, Position, Delimiter };
enum class DeleteUntil : std::uint8_t { None, Count, End, Delimiter };

struct DeleteParameters {
    DeleteFrom From = DeleteFrom::Position;
    DeleteUntil Until = DeleteUntil::Count;
    int FromPosition = 1;
    QString FromDelimiter;
    int UntilCount = 1;
    QString UntilDelimiter;
    bool RightToLeft = false;
    bool SkipExtension = true;
};

// Deletes one stretch of characters.
class TRuleDelete final : public TRule {
public:
    TRuleDelete();

    std::unique_ptr<TRule> Create() const override;
    QString GetStatement() override;
    QString GetConfig() const override;
    void SetConfig(const QString& config) override;
    void Apply(QString& fileName, const QString& filePath) override;

    DeleteParameters Parameters;
};

}  // namespace quillix
