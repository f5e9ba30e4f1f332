#pragma once

#include <chrono>
#include <memory>

#include <QByteArray>
#include <QString>

#include "engine/rules/Rule.h"
#include "script/runtime/Limits.h"

namespace quillix {

class Prompter;
class RandomGenerator;

namespace script {
class TScriptExec;
}

struct ScriptParameters {
    QByteArray Source = "begin\r\n  // Add your code here\r\nend.";
};

// Runs the user's program once for each file. It finds the name in the variable FileName and leaves
// the new one there; its other global variables keep their values through the run.
class TRuleScript final : public TRule {
public:
    TRuleScript(Prompter& prompter, RandomGenerator& random);
    ~TRuleScript() override;

    std::unique_ptr<TRule> Create() const override;
    QString GetStatement() override;
    QString GetConfig() const override;
    void SetConfig(const QString& config) override;

    // Raises the compiler's messages when the source is wrong. False when the program compiles
    // but does not load, as with a missing library: Failures tells why, and no name will change.
    bool Prepare() override;
    bool SetSourceAndPrepare(const QByteArray& source);

    // When an error stops the program, the name is what FileName held by then. A program that runs
    // out of work, time, pauses or programs leaves the name as it was, and runs on no further file.
    void Apply(QString& fileName, const QString& filePath) override;
    RuleFailures Failures() const override { return failures_; }

    ScriptParameters Parameters;
    // What one run of the program may take, but for its waits. Prepare hands it to the program.
    std::chrono::milliseconds TimeLimit = script::kMaxTimePerRun;
    // And what Sleep may pause it in all, and the programs that it may start.
    std::chrono::milliseconds PauseLimit = script::kMaxPausePerRun;
    int ProgramLimit = script::kMaxProgramsPerRun;

private:
    Prompter& prompter_;
    RandomGenerator& random_;
    std::unique_ptr<script::TScriptExec> exec_;  // null unless a program is loaded and may run
    RuleFailures failures_;
};

}  // namespace quillix
