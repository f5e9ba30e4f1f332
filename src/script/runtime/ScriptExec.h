#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QHash>
#include <QString>

#include "script/runtime/HostBinding.h"
#include "script/runtime/HostCall.h"
#include "script/runtime/Limits.h"
#include "script/runtime/ScriptError.h"
#include "script/runtime/ScriptStatus.h"

namespace quillix::script {

struct TScriptProcRec;
struct TScriptRuntimeAttribute;

// Loads compiled scripts and runs them. Register the host's routines, load, then run as often as
// needed: each run starts the main block afresh, and the global variables keep their values.
// The built-in routines are there from the start. Not thread-safe.
class TScriptExec {
public:
    // The handler for an import without a name, from its declaration; none when it cannot bind.
    using ImportHandler = std::function<HostHandler(const QByteArray& declaration)>;
    using AttributeHandler = std::function<bool(const TScriptRuntimeAttribute&)>;

    TScriptExec();
    ~TScriptExec();
    TScriptExec(const TScriptExec&) = delete;
    TScriptExec& operator=(const TScriptExec&) = delete;

    // Binds a function or lambda (see HostBinding.h) for the programs loaded from now on. Letter
    // case does not count, and the newest of a name wins. Whatever the routine throws is an error
    // of the script, which `except` can catch.
    template <typename Callable>
    void RegisterHostFunction(const QByteArray& name, Callable routine,
                              TextWork work = TextWork::Whole) {
        AddHostFunction(name, BindHostRoutine(std::move(routine), work));
    }

    // The same for a C function, which is called as the script declares it, like one of a library.
    // A `self` that is not null goes first.
    void RegisterHostMethod(void* self, NativeAddress address, const QByteArray& name,
                            CallingConvention convention);

    // The same for a routine that reads the stack itself.
    void AddHostFunction(const QByteArray& name, HostRoutine routine);

    // For the imports whose declaration starts with the prefix and ":"; for all, with an empty one.
    void AddImportHandler(const QByteArray& prefix, ImportHandler handler);
    // Sees each attribute of that name during a load, and fails the load by returning false.
    void AddAttributeHandler(const QByteArray& name, AttributeHandler handler);

    // Replaces the program. After a failure there is none, and LastError tells why.
    bool LoadProgram(const QByteArray& container);
    void Clear();

    // Runs the main block, or resumes after Pause. False when an error ends the run (see LastError;
    // the variables stay as they were at that point), or when there is nothing to run.
    bool Run();

    // Runs one procedure, also from inside a host routine. The parameters go by reference, the last
    // one first and a function's result at the end.
    bool RunProc(std::span<Value> parameters, std::uint32_t number);

    // From a host routine or a callback, these take effect after the current instruction.
    void Stop();
    void Pause();
    // Empties the global variables.
    void Cleanup();

    ScriptStatus Status() const;
    const ScriptError& LastError() const;
    // The limit (see Limits.h) that ended the last run, if one did.
    RunLimit LimitReached() const;
    // The work that the last run spent (see kMaxWorkPerRun).
    std::int64_t WorkSpent() const;
    // For the runs that start from now on, this program's and those of the programs loaded later.
    void SetTimeLimit(std::chrono::milliseconds limit);
    // As that: what Sleep may pause a run in all, and the programs that a run may start.
    void SetPauseLimit(std::chrono::milliseconds limit);
    void SetProgramLimit(int limit);

    // These give null or -1 for what the program lacks. What they give, and any value of the
    // program's types, must not outlive the program.
    int FindGlobalVarIndex(const QByteArray& name) const;
    Value* GetGlobalVarByIndex(int index) const;
    Value* GetGlobalVar(const QByteArray& name) const;
    const TScriptTypeRec* GetTypeByIndex(std::uint32_t index) const;
    const TScriptTypeRec* FindTypeByBaseType(BaseType base) const;
    const TScriptProcRec* GetProcByIndex(std::uint32_t index) const;

    // A run takes the first two when it starts. The first is called before every instruction.
    std::function<void()> RunLineCallback;
    std::function<void(const ScriptError&)> ErrorCallback;
    std::function<Variant(const QByteArray& name)> NotificationGetCallback;
    std::function<void(const QByteArray& name, const Variant&)> NotificationSetCallback;
    bool CleanupAfterRun = false;

private:
    // Gives the handler for a named import, from its declaration.
    using Binder = ImportHandler;

    HostHandler BindExternalProc(const TScriptProcRec& proc) const;
    bool AcceptAttribute(const TScriptRuntimeAttribute& attribute) const;
    std::shared_ptr<Interpreter> MachineForRun() const;

    QHash<QByteArray, Binder> hostFunctions_;
    std::vector<std::pair<QByteArray, ImportHandler>> importHandlers_;
    std::vector<std::pair<QByteArray, AttributeHandler>> attributeHandlers_;
    // Shared with the run under way, since a host routine may clear or replace the program.
    std::shared_ptr<Interpreter> machine_;
    ScriptError loadError_;
    std::chrono::milliseconds timeLimit_ = kMaxTimePerRun;
    std::chrono::milliseconds pauseLimit_ = kMaxPausePerRun;
    int programLimit_ = kMaxProgramsPerRun;
};

// An empty text for null.
QString GetVarAsWideString(const Value* variable);
// Leaves alone whatever is no string, WideString or Variant.
void SetVarFromWideString(Value* variable, const QString& text);

}  // namespace quillix::script
