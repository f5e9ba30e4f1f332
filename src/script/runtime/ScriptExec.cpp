#include "script/runtime/ScriptExec.h"

#include <algorithm>

#include "platform/Utf8.h"
#include "script/common/ScriptUtils.h"
#include "script/runtime/library/Builtins.h"
#include "script/runtime/machine/Interpreter.h"
#include "script/runtime/native/NativeCall.h"
#include "script/runtime/program/Loader.h"

namespace quillix::script {
namespace {

// The container gives an import's name one byte of length.
constexpr qsizetype kMaxImportName = 255;

QByteArray ImportName(const QByteArray& name) {
    return FastUppercase(name.left(kMaxImportName));
}

}  // namespace

TScriptExec::TScriptExec() {
    RegisterBuiltins(*this);
}

TScriptExec::~TScriptExec() = default;

void TScriptExec::RegisterHostMethod(void* self, NativeAddress address, const QByteArray& name,
                                     CallingConvention convention) {
    if (convention > CallingConvention::StdCall)
        return;
    const NativeRoutine routine{address, self, convention};
    hostFunctions_[ImportName(name)] = [routine](const QByteArray& signature) -> HostHandler {
        return [routine, signature](HostCall& call) { CallNative(call, routine, signature); };
    };
}

void TScriptExec::AddHostFunction(const QByteArray& name, HostRoutine routine) {
    hostFunctions_[ImportName(name)] = [routine = std::move(routine)](const QByteArray& declared) {
        const bool fits =
            declared.isEmpty() || routine.signature.isEmpty() || declared == routine.signature;
        return fits ? routine.handler : HostHandler();
    };
}

void TScriptExec::AddImportHandler(const QByteArray& prefix, ImportHandler handler) {
    importHandlers_.emplace_back(prefix, std::move(handler));
}

void TScriptExec::AddAttributeHandler(const QByteArray& name, AttributeHandler handler) {
    attributeHandlers_.emplace_back(FastUppercase(name), std::move(handler));
}

HostHandler TScriptExec::BindExternalProc(const TScriptProcRec& proc) const {
    if (!proc.ImportName.isEmpty()) {
        const auto binder = hostFunctions_.constFind(proc.ImportName);
        return binder == hostFunctions_.cend() ? HostHandler() : (*binder)(proc.Declaration);
    }
    for (auto entry = importHandlers_.rbegin(); entry != importHandlers_.rend(); ++entry) {
        if (entry->first.isEmpty() || proc.Declaration.startsWith(QByteArray(entry->first + ':'))) {
            if (HostHandler handler = entry->second(proc.Declaration))
                return handler;
        }
    }
    return {};
}

bool TScriptExec::AcceptAttribute(const TScriptRuntimeAttribute& attribute) const {
    return std::ranges::all_of(attributeHandlers_, [&](const auto& entry) {
        return entry.first != attribute.AttributeName || entry.second(attribute);
    });
}

bool TScriptExec::LoadProgram(const QByteArray& container) {
    Clear();
    const LoaderHooks hooks{
        .bind = [this](const auto& proc) { return BindExternalProc(proc); },
        .acceptAttribute = [this](const auto& attribute) { return AcceptAttribute(attribute); }};
    try {
        machine_ = std::make_shared<Interpreter>(ReadProgram(container, hooks));
    } catch (...) {
        loadError_ = CurrentExceptionAsError();
        if (ErrorCallback)
            ErrorCallback(loadError_);
    }
    return machine_ != nullptr;
}

void TScriptExec::Clear() {
    Stop();
    machine_.reset();
    loadError_ = {};
}

std::shared_ptr<Interpreter> TScriptExec::MachineForRun() const {
    if (machine_) {
        machine_->SetHooks({RunLineCallback, ErrorCallback});
        machine_->SetTimeLimit(timeLimit_);
        machine_->SetPauseLimit(pauseLimit_);
        machine_->SetProgramLimit(programLimit_);
    }
    return machine_;
}

bool TScriptExec::Run() {
    const auto machine = MachineForRun();
    if (!machine)
        return false;
    const bool succeeded = machine->Run();
    if (CleanupAfterRun)
        machine->Cleanup();
    return succeeded;
}

bool TScriptExec::RunProc(std::span<Value> parameters, std::uint32_t number) {
    const auto machine = MachineForRun();
    return machine && machine->RunProc(parameters, number);
}

void TScriptExec::Stop() {
    if (machine_)
        machine_->Stop();
}

void TScriptExec::Pause() {
    if (machine_)
        machine_->Pause();
}

void TScriptExec::Cleanup() {
    if (machine_)
        machine_->Cleanup();
}

ScriptStatus TScriptExec::Status() const {
    return machine_ ? machine_->Status() : ScriptStatus::NotLoaded;
}

const ScriptError& TScriptExec::LastError() const {
    return machine_ ? machine_->Error() : loadError_;
}

RunLimit TScriptExec::LimitReached() const {
    return machine_ ? machine_->LimitReached() : RunLimit::None;
}

std::int64_t TScriptExec::WorkSpent() const {
    return machine_ ? machine_->WorkSpent() : 0;
}

void TScriptExec::SetTimeLimit(std::chrono::milliseconds limit) {
    timeLimit_ = limit;
}

void TScriptExec::SetPauseLimit(std::chrono::milliseconds limit) {
    pauseLimit_ = limit;
}

void TScriptExec::SetProgramLimit(int limit) {
    programLimit_ = limit;
}

int TScriptExec::FindGlobalVarIndex(const QByteArray& name) const {
    return machine_ ? machine_->LoadedProgram().ExportedVariables.value(FastUppercase(name), -1)
                    : -1;
}

Value* TScriptExec::GetGlobalVarByIndex(int index) const {
    if (!machine_)
        return nullptr;
    Block& globals = *machine_->LoadedProgram().GlobalVariables;
    return static_cast<std::size_t>(index) < globals.Size() ? &globals[index] : nullptr;
}

Value* TScriptExec::GetGlobalVar(const QByteArray& name) const {
    return GetGlobalVarByIndex(FindGlobalVarIndex(name));
}

const TScriptTypeRec* TScriptExec::GetTypeByIndex(std::uint32_t index) const {
    if (!machine_)
        return nullptr;
    const auto& types = machine_->LoadedProgram().TypeList;
    return index < types.size() ? &types[index] : nullptr;
}

const TScriptTypeRec* TScriptExec::FindTypeByBaseType(BaseType base) const {
    for (std::uint32_t i = 0; const TScriptTypeRec* type = GetTypeByIndex(i); ++i) {
        if (type->BaseType == base)
            return type;
    }
    return nullptr;
}

const TScriptProcRec* TScriptExec::GetProcByIndex(std::uint32_t index) const {
    if (!machine_)
        return nullptr;
    const auto& procs = machine_->LoadedProgram().ProcList;
    return index < procs.size() ? &procs[index] : nullptr;
}

QString GetVarAsWideString(const Value* variable) {
    return variable ? ValueToWideString(*variable) : QString();
}

void SetVarFromWideString(Value* variable, const QString& text) {
    if (variable && variable->Base() == BaseType::Pointer)
        variable = variable->Target();
    if (!variable)
        return;
    // Past the budget: the host has to get its text in, even when the script has used up all else.
    if (variable->Base() == BaseType::String) {
        variable->As<QByteArray>() = Narrow(text);
    } else if (variable->Holds<QString>()) {
        variable->As<QString>() = text;
    } else if (variable->Holds<Variant>()) {
        variable->As<Variant>() = {text};
    }
}

}  // namespace quillix::script
