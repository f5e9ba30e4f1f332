#include "engine/rules/RuleScript.h"

#include <algorithm>

#include "engine/rules/RuleConfig.h"
#include "engine/scripthost/ScriptHost.h"
#include "platform/Utf8.h"
#include "script/runtime/ScriptExec.h"

namespace quillix {

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView kSourceKey = u"Source";

}  // namespace

TRuleScript::TRuleScript(Prompter& prompter, RandomGenerator& random)
    : TRule(u"Script"_s, u"Use this rule to script a user defined manipulations with filenames."_s),
      prompter_(prompter),
      random_(random) {}

TRuleScript::~TRuleScript() = default;

std::unique_ptr<TRule> TRuleScript::Create() const {
    return std::make_unique<TRuleScript>(prompter_, random_);
}

QString TRuleScript::GetConfig() const {
    QString config;
    ConfigWriteString(config, kSourceKey, Widen(Parameters.Source));
    return config;
}

void TRuleScript::SetConfig(const QString& config) {
    Parameters.Source = Narrow(ConfigReadString(config, kSourceKey));
}

QString TRuleScript::GetStatement() {
    QString line = Widen(Parameters.Source).remove(u'\n').replace(u'\r', u' ');
    const auto bothBlank = [](QChar a, QChar b) { return a == u' ' && b == u' '; };
    line.truncate(std::unique(line.begin(), line.end(), bothBlank) - line.begin());
    return line;
}

bool TRuleScript::Prepare() {
    exec_.reset();
    failures_ = {};

    const ScriptHost host(prompter_, random_);
    const QByteArray bytecode = host.Compile(Parameters.Source);
    auto exec = std::make_unique<script::TScriptExec>();
    exec->SetTimeLimit(TimeLimit);
    exec->SetPauseLimit(PauseLimit);
    exec->SetProgramLimit(ProgramLimit);
    host.RegisterScriptFunctions(*exec);
    if (!exec->LoadProgram(bytecode)) {
        failures_.firstError = exec->LastError().Message();
        return false;
    }
    exec_ = std::move(exec);
    return true;
}

bool TRuleScript::SetSourceAndPrepare(const QByteArray& source) {
    Parameters.Source = source;
    return Prepare();
}

void TRuleScript::Apply(QString& fileName, const QString& filePath) {
    if (!exec_) {
        ++failures_.fileCount;
        return;
    }
    script::Value* name = exec_->GetGlobalVar(kFileNameVariable);
    script::SetVarFromWideString(name, fileName);
    script::SetVarFromWideString(exec_->GetGlobalVar(kFilePathVariable), filePath);
    if (exec_->Run()) {
        fileName = script::GetVarAsWideString(name);
        return;
    }
    if (++failures_.fileCount == 1)
        failures_.firstError = exec_->LastError().Message();
    // A script that went on that long would most likely never have ended: it does not run again,
    // and its half-made name counts for nothing.
    if (exec_->LimitReached() != script::RunLimit::None) {
        exec_.reset();
        return;
    }
    fileName = script::GetVarAsWideString(name);
}

}  // namespace quillix
