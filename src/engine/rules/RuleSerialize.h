#pragma once

#include <cstdint>

#include <QSet>
#include <QString>

#include "engine/rules/Rule.h"

namespace quillix {

class RandomGenerator;

enum class SerializeType : std::uint8_t { None, Incremental, Random };

enum class SerializeWhere : std::uint8_t {
    None,
    Prefix,
    SuffixAfterExtension,
    SuffixBeforeExtension,
    Position,
};

struct SerializeParameters {
    SerializeType Type = SerializeType::Incremental;
    SerializeWhere Where = SerializeWhere::Prefix;
    int Position = 1;
    int Index = 1;
    int Step = 1;
    bool ResetIfFolderChanges = false;
    int Length = 1;
    bool Unique = true;
    bool PadToLength = false;
    int PadToLengthValue = 1;
};

// Puts a number into each name: a counter, or random digits.
class TRuleSerialize final : public TRule {
public:
    explicit TRuleSerialize(RandomGenerator& random);

    std::unique_ptr<TRule> Create() const override;
    QString GetStatement() override;
    QString GetConfig() const override;
    void SetConfig(const QString& config) override;
    bool Prepare() override;
    void Apply(QString& fileName, const QString& filePath) override;

    SerializeParameters Parameters;

private:
    QString NextCount(const QString& filePath);
    QString Draw();
    QString DrawUnused();
    QString Padded(QString number) const;
    void Place(const QString& number, QString& fileName) const;

    RandomGenerator& random_;
    qint64 counter_ = 0;
    QString lastFolder_;
    QSet<QString> used_;
};

}  // namespace quillix
