#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "script/runtime/Limits.h"
#include "script/runtime/ScriptError.h"
#include "script/runtime/ScriptStatus.h"
#include "script/runtime/machine/Operands.h"
#include "script/runtime/machine/RunClock.h"
#include "script/runtime/machine/TryFrame.h"
#include "script/runtime/program/Program.h"

namespace quillix::script {

class Callbacks;

// What the interpreter tells its host during a run. Either may be empty.
struct RunHooks {
    std::function<void()> beforeInstruction;
    std::function<void(const ScriptError&)> onError;
};

// Runs one loaded program: calls, jumps and try statements.
class Interpreter {
public:
    explicit Interpreter(std::unique_ptr<Program> program);
    ~Interpreter();

    Program& LoadedProgram() { return *program_; }
    TScriptStack& Stack() { return operands_.Stack(); }
    Callbacks& NativeCallbacks() { return *callbacks_; }
    ScriptStatus Status() const { return status_; }

    // The error that a try statement is dealing with, or that ended the last run.
    const ScriptError& Error() const { return error_; }

    // Drops that error, so that it does not travel on after a finally part.
    void ForgetError();

    void SetHooks(RunHooks hooks);

    // Starts the main procedure, or resumes after Pause. False when an error ends the run.
    bool Run();

    // Runs one procedure to its end, also in the middle of a run. The parameters are in the order
    // of the stack: the last one first, the result on top. They come back as the procedure left
    // them. False when an error or Stop ends it; the try statements of the caller see nothing.
    bool RunProc(std::span<Value> parameters, std::uint32_t number);

    // The limit that ended the last run (see Limits.h), until the next run starts.
    RunLimit LimitReached() const { return limitReached_; }
    // What the last run, or the one under way, has spent so far.
    std::int64_t WorkSpent() { return kMaxWorkPerRun - program_->Budget.WorkUnspent(); }
    // For the runs that start from now on.
    void SetTimeLimit(RunClock::Clock::duration limit) { timeLimit_ = limit; }
    // For the same: the time that Sleep may pause a run in all, and the programs that it may start.
    void SetPauseLimit(std::chrono::milliseconds limit) { pauseLimit_ = limit; }
    void SetProgramLimit(int limit) { programLimit_ = limit; }

    // Sleeps off the clock for as much of `wanted` as the run's pauses have left, and throws
    // RunLimitReached when that was less.
    void Sleep(std::chrono::milliseconds wanted);
    // Before a program is started: throws RunLimitReached when the run has started all it may.
    void CountProgram();

    // After work has been spent: once the slice is used up, takes the next one and looks at the
    // time, and throws RunLimitReached when either has run out.
    void Settle() {
        if (workLeft_ < 0) [[unlikely]]
            NextSlice();
    }

    void Stop();
    void Pause();
    // Empties the global variables, unless a run is under way or paused.
    void Cleanup();

private:
    struct CallFrame {
        std::uint32_t proc;
        const Instruction* returnTo;
        std::size_t callerBase;
    };

    // The depths below which the innermost Run or RunProc may not unwind.
    struct Floor {
        std::size_t calls = 0;
        std::size_t tries = 0;
    };

    // Runs `start`, then instructions until the procedure on the floor returns or the run is
    // interrupted. False for an error that no try statement above the floor handles.
    bool Drive(const std::function<void()>& start);
    template <bool kHooked>
    void Execute();
    bool MustLeaveLoop() const;
    // Ends the run for that limit: false, for Drive to return.
    bool StopAt(RunLimit limit);
    QByteArray LimitText(RunLimit limit) const;
    void StartLimits();
    void NextSlice();
    void EndRun();
    std::size_t CountLiveBytes();

    void Discard();
    void Call(std::uint32_t number);
    void CallVar(const Value& pointer);
    void Return();
    void LeaveCallsAbove(std::size_t depth);

    void OpenTry(const Instruction& opening);
    TryFrame& InnermostTry();
    bool EnterNextTryPart();
    void EndTryPart();
    ScriptError LocateCurrentException() const;
    bool Unwind(ScriptError error);

    const std::unique_ptr<Program> program_;
    Operands operands_;
    const Instruction* next_ = nullptr;
    bool conditionFlag_ = false;
    std::vector<CallFrame> calls_;
    std::vector<TryFrame> tries_;
    Floor floor_;
    int nestedRuns_ = 0;      // RunProc calls under way
    bool inRun_ = false;      // Run is on the machine stack, whatever the status says
    std::int64_t& workLeft_;  // of the slice, for the outermost Run or RunProc under way
    RunClock clock_;          // for the same
    RunClock::Clock::duration timeLimit_;
    std::chrono::milliseconds pauseLimit_ = kMaxPausePerRun;
    std::chrono::milliseconds pauseLeft_{};  // of the outermost run under way
    int programLimit_ = kMaxProgramsPerRun;
    int programsLeft_ = 0;  // for the same
    RunLimit limitReached_ = RunLimit::None;
    ScriptStatus status_ = ScriptStatus::Loaded;
    ScriptError error_;
    RunHooks hooks_;
    const std::unique_ptr<Callbacks> callbacks_;
};

}  // namespace quillix::script
