#pragma once

#include <cstdint>

#include <QString>

#include "engine/rules/Rule.h"

namespace quillix {

enum class InsertWhere : std::uint8_t {
    None,
    Prefix,
    SuffixAfterExtension,
    SuffixBeforeExtension,
    Position,
    AfterText,
    BeforeText,
};

struct InsertParameters {
    QString Text;
    InsertWhere Where = InsertWhere::Prefix;
    int Position = 1;
    QString InsertAfterText;
    QString InsertBeforeText;
};

// Inserts a fixed text at one place, or beside every occurrence of another text.
class TRuleInsert final : public TRule {
public:
    TRuleInsert();

    std::unique_ptr<TRule> Create() const override;
    QString GetStatement() override;
    QString GetConfig() const override;
    void SetConfig(const QString& config) override;
    void Apply(QString& fileName, const QString& filePath) override;

    InsertParameters Parameters;
};

}  // namespace quillix
