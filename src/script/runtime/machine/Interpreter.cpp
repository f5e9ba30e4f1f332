// The interpreter keeps three stacks: values, calls and open try statements. A script's calls take
// no machine stack; only RunProc nests.
//
// Every error, the script's own or the host's, is a C++ exception. Drive catches it outside the
// loop, so an instruction pays nothing for errors that do not happen.
//
// Invariants: the value stack reaches above StackBase() while a call is under way, and a try frame
// never outlives the call that opened it.

#include "script/runtime/machine/Interpreter.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <utility>

#include <QScopeGuard>

#include "script/runtime/HostCall.h"
#include "script/runtime/Limits.h"
#include "script/runtime/machine/Instructions.h"
#include "script/runtime/machine/IntegerPath.h"
#include "script/runtime/native/Callbacks.h"
#include "script/runtime/native/NativeCall.h"
#include "script/runtime/values/Operators.h"
#include "script/runtime/values/TextMemory.h"

namespace quillix::script {
namespace {

// An error that has passed through a finally part and travels on.
struct Reraise {
    ScriptError error;
};

QByteArray Seconds(std::chrono::nanoseconds time) {
    return QByteArray::number(std::chrono::duration<double>(time).count());
}

}  // namespace

Interpreter::Interpreter(std::unique_ptr<Program> program)
    : program_(std::move(program)),
      operands_(*program_->GlobalVariables, program_->Budget),
      workLeft_(program_->Budget.WorkLeft()),
      timeLimit_(kMaxTimePerRun),
      callbacks_(std::make_unique<Callbacks>(*this)) {
    program_->Budget.SetCensus([this] { return CountLiveBytes(); });
}

Interpreter::~Interpreter() = default;

void Interpreter::ForgetError() {
    if (!std::exchange(error_, {}))
        return;
    for (std::size_t i = tries_.size(); i > floor_.tries; --i) {
        if (tries_[i - 1].ForgetError())
            break;
    }
}

void Interpreter::SetHooks(RunHooks hooks) {
    if (!inRun_ && nestedRuns_ == 0)
        hooks_ = std::move(hooks);
}

bool Interpreter::Run() {
    const std::uint32_t main = program_->MainProcIndex;
    if (inRun_ || nestedRuns_ > 0 || main == kNone)
        return false;
    const bool resumes = std::exchange(status_, ScriptStatus::Running) == ScriptStatus::Paused;
    bool succeeded = false;
    inRun_ = true;
    const auto end = qScopeGuard([&] {
        inRun_ = false;
        if (!succeeded || status_ != ScriptStatus::Paused || calls_.empty())
            EndRun();
    });
    error_ = tries_.empty() ? ScriptError() : tries_.back().ErrorInView();
    StartLimits();
    const InterruptionScope watched(clock_);
    succeeded = Drive([&] {
        if (program_->ProcList[main].IsExternal())
            RaiseError(ErrorCode::NoMainProc);
        if (!resumes)
            Call(main);
    });
    if (succeeded)
        error_ = {};
    return succeeded;
}

bool Interpreter::RunProc(std::span<Value> parameters, std::uint32_t number) {
    const bool withinRun = inRun_ || nestedRuns_ > 0;
    if (withinRun && status_ == ScriptStatus::Loaded)
        return false;  // stopped, and on its way out
    const ScriptStatus outerStatus = status_;
    const ScriptError outerError = withinRun ? error_ : ScriptError();
    const Instruction* const outerNext = next_;
    const bool outerFlag = conditionFlag_;
    const Floor outerFloor = std::exchange(floor_, {calls_.size(), tries_.size()});
    const std::size_t bottom = Stack().Count();
    std::size_t pushed = 0;

    ++nestedRuns_;
    status_ = withinRun ? status_ : ScriptStatus::Running;
    std::optional<InterruptionScope> watched;
    if (!withinRun) {
        StartLimits();
        watched.emplace(clock_);
    }
    const auto end = qScopeGuard([&] {
        tries_.erase(tries_.begin() + static_cast<std::ptrdiff_t>(floor_.tries), tries_.end());
        LeaveCallsAbove(floor_.calls);
        for (std::size_t i = 0; i < pushed; ++i)
            std::swap(parameters[i], Stack()[bottom + i]);
        Stack().PopTo(bottom);
        next_ = outerNext;
        conditionFlag_ = outerFlag;
        floor_ = outerFloor;
        --nestedRuns_;
        if (!withinRun && std::exchange(status_, outerStatus) == ScriptStatus::Loaded)
            EndRun();
    });
    const bool succeeded = Drive([&] {
        clock_.Check();  // the native code that calls back may have taken any time before
        if (nestedRuns_ > kMaxNestedRuns)
            RaiseError(ErrorCode::OutOfStackRange);
        for (; pushed < parameters.size(); ++pushed)
            std::swap(parameters[pushed], Stack().Push(PlainIntegerType()));
        Call(number);
    });
    if (succeeded)
        error_ = outerError;
    return succeeded && status_ != ScriptStatus::Loaded;
}

void Interpreter::Stop() {
    status_ = ScriptStatus::Loaded;
    if (!inRun_ && nestedRuns_ == 0)
        EndRun();
}

void Interpreter::Pause() {
    if (status_ == ScriptStatus::Running)
        status_ = ScriptStatus::Paused;
}

void Interpreter::Cleanup() {
    if (status_ != ScriptStatus::Loaded || inRun_ || nestedRuns_ > 0)
        return;
    for (Value& global : *program_->GlobalVariables) {
        const TScriptTypeRec& type = global.Type();
        global.Reset(PlainIntegerType());  // frees the old parts before the new ones are paid for
        global.Reset(type);
    }
}

void Interpreter::StartLimits() {
    program_->Budget.StartWork(kMaxWorkPerRun);
    clock_.Start(timeLimit_);
    pauseLeft_ = pauseLimit_;
    programsLeft_ = programLimit_;
    limitReached_ = RunLimit::None;
}

void Interpreter::Sleep(std::chrono::milliseconds wanted) {
    const auto granted = std::min(wanted, pauseLeft_);
    pauseLeft_ -= granted;
    {
        const WaitScope waiting;
        std::this_thread::sleep_for(granted);
    }
    if (granted < wanted)
        throw RunLimitReached{RunLimit::Pauses};
}

void Interpreter::CountProgram() {
    if (programsLeft_ <= 0)
        throw RunLimitReached{RunLimit::Programs};
    --programsLeft_;
}

QByteArray Interpreter::LimitText(RunLimit limit) const {
    const QByteArray stopped = "The script was stopped after ";
    switch (limit) {
    case RunLimit::Work: return stopped + QByteArray::number(kMaxWorkPerRun) + " units of work";
    case RunLimit::Pauses: return stopped + "pausing for " + Seconds(pauseLimit_) + " seconds";
    case RunLimit::Programs:
        return stopped + "starting " + QByteArray::number(programLimit_) + " programs";
    default: return stopped + Seconds(clock_.Limit()) + " seconds";
    }
}

void Interpreter::NextSlice() {
    if (!program_->Budget.TakeSlice())
        throw RunLimitReached{RunLimit::Work};
    clock_.Check();
}

void Interpreter::EndRun() {
    tries_.clear();
    calls_.clear();
    Stack().Clear();
    status_ = ScriptStatus::Loaded;
}

std::size_t Interpreter::CountLiveBytes() {
    BufferCensus census;
    for (Block* roots : {program_->GlobalVariables.get(), &Stack().Items()}) {
        for (const Value& value : *roots)
            census.Add(value);
    }
    for (const TryFrame& frame : tries_)
        census.Add(BufferOf(frame.PendingError().text));
    return census.Bytes();
}

bool Interpreter::Drive(const std::function<void()>& start) {
    for (bool started = false;; started = true) {
        ScriptError error;
        try {
            if (!started)
                start();
            if (!MustLeaveLoop())
                hooks_.beforeInstruction ? Execute<true>() : Execute<false>();
            return true;
        } catch (Reraise& reraise) {
            error = std::move(reraise.error);
        } catch (const RunLimitReached& reached) {
            return StopAt(reached.limit);
        } catch (...) {
            error = LocateCurrentException();
            if (hooks_.onError)
                hooks_.onError(error);
        }
        // Raising and catching take far longer than an instruction does, and copy the error's
        // text several times.
        workLeft_ -= kErrorWork;
        program_->Budget.SpendTextWork(error.text.size() * kErrorTextFactor);
        if (clock_.Expired())
            return StopAt(RunLimit::Time);
        if (!Unwind(std::move(error)))
            return false;
    }
}

bool Interpreter::StopAt(RunLimit limit) {
    limitReached_ = limit;
    error_ = {.code = ErrorCode::CustomError,
              .text = LimitText(limit),
              .proc = calls_.empty() ? kNone : calls_.back().proc,
              .position = next_->position};
    if (hooks_.onError)
        hooks_.onError(error_);
    return false;
}

// Native frames cannot be suspended, so a pause waits until the nested runs have returned.
bool Interpreter::MustLeaveLoop() const {
    return calls_.size() == floor_.calls || status_ == ScriptStatus::Loaded ||
           (status_ == ScriptStatus::Paused && nestedRuns_ == 0);
}

template <bool kHooked>
void Interpreter::Execute() {
    using namespace instructions;
    while (true) {
        if constexpr (kHooked) {
            hooks_.beforeInstruction();
        } else {
            next_ =
                RunIntegerPath(next_, Stack(), operands_.StackBase(), conditionFlag_, workLeft_);
        }
        --workLeft_;
        Settle();
        const Instruction& in = *next_++;
        bool mayLeave = kHooked;
        switch (in.action) {
        case Action::Fault: next_ = &in; RaiseError(in.fault);
        case Action::Nop: break;

        case Action::Assign: Assign(operands_, in); break;
        case Action::Calculate: Calculate(operands_, in); break;
        case Action::Compare: Compare(operands_, in); break;
        case Action::BooleanNot: NotValue(operands_.ReadOperand(in.operands[0])); break;
        case Action::IntegerNot: ComplementValue(operands_.ReadOperand(in.operands[0])); break;
        case Action::Negate: NegateValue(operands_.ReadOperand(in.operands[0])); break;
        case Action::Increment: Step(operands_, in, 1); break;
        case Action::Decrement: Step(operands_, in, -1); break;

        case Action::PushType: Stack().Push(*in.type); break;
        case Action::PushCopy: PushCopy(operands_, in); break;
        case Action::PushVar: PushVar(operands_, in); break;
        case Action::Discard: Discard(); break;
        case Action::SetPointer: SetPointer(operands_, in); break;
        case Action::SetPointerCopy: SetPointerCopy(operands_, in); break;

        case Action::PopGoto:
            for (std::uint32_t i = 0; i < in.number; ++i)
                Discard();
            [[fallthrough]];
        case Action::Goto: next_ = in.targets[0]; break;
        case Action::CondGoto:
            if (Test(operands_, in))
                next_ = in.targets[0];
            break;
        case Action::SetFlag: conditionFlag_ = Test(operands_, in); break;
        case Action::FlagGoto:
            if (conditionFlag_)
                next_ = in.targets[0];
            break;

        case Action::Call:
            Call(in.number);
            mayLeave = true;
            break;
        case Action::CallVar:
            CallVar(operands_.Read(in.operands[0]));
            mayLeave = true;
            break;
        case Action::Return:
            Return();
            mayLeave = true;
            break;

        case Action::PushExceptionHandler: OpenTry(in); break;
        case Action::LeaveExceptionHandler: InnermostTry().ContinueAt(next_); [[fallthrough]];
        case Action::PopExceptionHandler: EndTryPart(); break;
        }
        if (mayLeave && MustLeaveLoop())
            return;
    }
}

void Interpreter::Discard() {
    if (Stack().Count() <= operands_.StackBase() + 1) [[unlikely]]
        RaiseError(ErrorCode::OutOfStackRange);
    Stack().Pop();
}

void Interpreter::Call(std::uint32_t number) {
    if (number >= program_->ProcList.size())
        RaiseError(ErrorCode::OutOfProcRange);
    const TScriptProcRec& proc = program_->ProcList[number];
    if (proc.IsExternal()) {
        HostCall call(*this);
        proc.Handler(call);
        clock_.Check();  // whatever the call was priced, it may have taken any time
        return;
    }
    if (calls_.size() == kMaxCallDepth)
        RaiseError(ErrorCode::OutOfStackRange);
    // The item that operands count from. What it stands for is out of the script's reach.
    Stack().Push(PlainIntegerType());
    calls_.push_back({number, next_, operands_.StackBase()});
    operands_.SetStackBase(Stack().Count() - 1);
    next_ = proc.Code.data();
}

void Interpreter::CallVar(const Value& pointer) {
    RequireFit(pointer.Holds<ProcPointer>());
    const ProcPointer target = pointer.As<ProcPointer>();
    if (target.number == 0 && target.code) {
        HostCall call(*this);
        CallNative(call, {.address = target.code, .self = target.self}, pointer.Type().Declaration);
        clock_.Check();
    } else if (target.number == 0 || target.number == program_->MainProcIndex) {
        RaiseError(ErrorCode::OutOfProcRange);
    } else {
        Call(target.number);
    }
}

// With a try statement open, this instruction is where that one continues: it runs again after the
// statement's last part.
void Interpreter::Return() {
    if (tries_.size() > floor_.tries && tries_.back().CallDepth() == calls_.size()) {
        tries_.back().ExitAt(next_ - 1);
        EndTryPart();
    } else {
        LeaveCallsAbove(calls_.size() - 1);
    }
}

void Interpreter::LeaveCallsAbove(std::size_t depth) {
    for (; calls_.size() > depth; calls_.pop_back()) {
        Stack().PopTo(operands_.StackBase());
        operands_.SetStackBase(calls_.back().callerBase);
        next_ = calls_.back().returnTo;
    }
}

void Interpreter::OpenTry(const Instruction& opening) {
    if (tries_.size() == kMaxTryDepth)
        RaiseError(ErrorCode::OutOfStackRange);
    // The texts of errors pile up only where statements open while an error is in view.
    program_->Budget.SpendBytes(BufferOf(error_.text).bytes);
    tries_.emplace_back(opening, calls_.size(), Stack().Count(), error_);
}

TryFrame& Interpreter::InnermostTry() {
    if (tries_.empty() || tries_.back().CallDepth() != calls_.size())
        RaiseError(ErrorCode::OutOfRange);
    return tries_.back();
}

bool Interpreter::EnterNextTryPart() {
    TryFrame& frame = tries_.back();
    const Instruction* part = frame.NextPart();
    error_ = frame.ErrorInView();
    if (part) {
        LeaveCallsAbove(frame.CallDepth());
        Stack().PopTo(frame.StackCount());
        next_ = part;
    }
    return part != nullptr;
}

void Interpreter::EndTryPart() {
    const TryFrame& frame = InnermostTry();
    if (EnterNextTryPart())
        return;
    ScriptError pending = frame.PendingError();
    next_ = frame.Continuation();
    tries_.pop_back();
    if (pending)
        throw Reraise{std::move(pending)};
}

ScriptError Interpreter::LocateCurrentException() const {
    ScriptError error = CurrentExceptionAsError();
    if (error.proc == kNone && !calls_.empty()) {
        error.proc = calls_.back().proc;
        error.position = next_->position;
    }
    return error;
}

bool Interpreter::Unwind(ScriptError error) {
    for (; tries_.size() > floor_.tries; tries_.pop_back()) {
        tries_.back().Fail(error);
        if (EnterNextTryPart())
            return true;
    }
    error_ = std::move(error);
    return false;
}

}  // namespace quillix::script
