#pragma once

#include <memory>
#include <vector>

#include <QString>

namespace quillix {

// The files of a run on which a rule stopped with an error of its own, without ending the run.
struct RuleFailures {
    int fileCount = 0;
    QString firstError;
};

// One step of a renaming recipe: it takes the name made so far and changes it.
//
// A rule class keeps its parameters in the public member `Parameters`, which its editor reads and
// writes, and whatever it remembers from file to file in private members that Prepare resets.
class TRule {
public:
    virtual ~TRule() = default;
    TRule(const TRule&) = delete;
    TRule& operator=(const TRule&) = delete;

    // The type's name, as the rules list shows it and presets store it.
    const QString& Name() const { return name_; }
    const QString& Description() const { return description_; }

    // A rule of the same class with the default parameters.
    virtual std::unique_ptr<TRule> Create() const = 0;

    // One line on what the rule does. It may tidy the parameters, so ask for it before GetConfig.
    virtual QString GetStatement() = 0;

    // All parameters as one text (see RuleConfig.h). A missing key reads as empty, 0 or false.
    virtual QString GetConfig() const = 0;
    virtual void SetConfig(const QString& config) = 0;

    // Called once before a run over the files.
    virtual bool Prepare() { return true; }
    // `fileName` is the name so far; `filePath` is the file's full path on disk.
    virtual void Apply(QString& fileName, const QString& filePath) = 0;
    // Since Prepare.
    virtual RuleFailures Failures() const { return {}; }

protected:
    TRule(QString name, QString description)
        : name_(std::move(name)), description_(std::move(description)) {}

private:
    QString name_;
    QString description_;
};

using TRules = std::vector<std::unique_ptr<TRule>>;

// The first rule of that name, ignoring ASCII case; null when there is none.
TRule* FindRuleByName(const TRules& rules, const QString& name);

// Copies the parameters, not the state of a run.
std::unique_ptr<TRule> CloneRule(const TRule& rule);

}  // namespace quillix
