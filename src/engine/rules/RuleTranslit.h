#pragma once

#include <cstdint>
#include <vector>

#include <QString>

#include "engine/rules/Rule.h"

namespace quillix {

enum class TranslitDirection : std::uint8_t { None, Forward, Backward };

struct TranslitParameters {
    QString Alphabet;  // lines of from=to
    TranslitDirection Direction = TranslitDirection::Forward;
    bool SkipExtension = true;
};

// Transliterates by an alphabet, giving each replacement the case of what it replaces.
class TRuleTranslit final : public TRule {
public:
    TRuleTranslit();

    std::unique_ptr<TRule> Create() const override;
    QString GetStatement() override;
    QString GetConfig() const override;
    void SetConfig(const QString& config) override;
    bool Prepare() override;
    void Apply(QString& fileName, const QString& filePath) override;

    TranslitParameters Parameters;

private:
    struct Pair {
        QString from;
        QString to;
    };

    const Pair* PairAtStartOf(QStringView text) const;

    std::vector<Pair> pairs_;
};

}  // namespace quillix
