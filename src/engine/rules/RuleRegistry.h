#pragma once

#include <memory>

#include <QString>

#include "engine/rules/Rule.h"
#include "utilities/RandomGenerator.h"

namespace quillix {

class Prompter;

// One prototype of each rule class, and what the rules share. It outlives the rules made from it.
class RuleRegistry {
public:
    explicit RuleRegistry(Prompter& prompter);
    RuleRegistry(const RuleRegistry&) = delete;
    RuleRegistry& operator=(const RuleRegistry&) = delete;

    // In the order in which the user is offered them. They are never applied to files, but the
    // editors keep the parameters that were last shown in them.
    const TRules& RulePrototypes() const { return prototypes_; }

    // A new rule from its stored form; null for an unknown name. The prototype does not change.
    std::unique_ptr<TRule> CreateRule(const QString& name, const QString& config) const;

private:
    void RegisterRules(Prompter& prompter);

    RandomGenerator random_;
    TRules prototypes_;
};

}  // namespace quillix
