#pragma once

#include <cstddef>
#include <utility>

#include "script/runtime/ScriptError.h"
#include "script/runtime/program/Instruction.h"

namespace quillix::script {

// An open try statement: the parts that have yet to run, and how it is being left. Because each
// frame keeps that for itself, a pending exit or error outlasts whatever its finally part does.
class TryFrame {
public:
    // `outerError` is the error that was in view when the statement began.
    TryFrame(const Instruction& opening, std::size_t callDepth, std::size_t stackCount,
             ScriptError outerError)
        : finally_(opening.targets[0]),
          except_(opening.targets[1]),
          secondFinally_(opening.targets[2]),
          continuation_(opening.targets[3]),
          callDepth_(callDepth),
          stackCount_(stackCount),
          outerError_(std::move(outerError)) {}

    std::size_t CallDepth() const { return callDepth_; }
    std::size_t StackCount() const { return stackCount_; }
    const ScriptError& PendingError() const { return error_; }
    const ScriptError& ErrorInView() const { return error_ ? error_ : outerError_; }

    // Where the run goes on after the last part, unless an error is pending.
    const Instruction* Continuation() const { return continuation_; }
    void ExitAt(const Instruction* instruction) {
        continuation_ = instruction;
        isExiting_ = true;
    }
    // For break, continue and goto, none of which calls off an exit.
    void ContinueAt(const Instruction* instruction) {
        continuation_ = isExiting_ ? continuation_ : instruction;
    }

    // A new error takes the place of an earlier one.
    void Fail(ScriptError error) {
        error_ = std::move(error);
        inExcept_ = false;
    }

    // Drops the error in view. False when it is not this statement's own.
    bool ForgetError() {
        const bool isOwn = static_cast<bool>(error_);
        (isOwn ? error_ : outerError_) = {};
        return isOwn;
    }

    // Ends the running part and gives the next one that is due, each at most once; null after all.
    const Instruction* NextPart() {
        if (std::exchange(inExcept_, false))
            error_ = {};
        if (finally_)
            return std::exchange(finally_, nullptr);
        if (const Instruction* except = std::exchange(except_, nullptr); except && error_) {
            inExcept_ = true;
            return except;
        }
        return std::exchange(secondFinally_, nullptr);
    }

private:
    const Instruction* finally_;
    const Instruction* except_;
    const Instruction* secondFinally_;
    const Instruction* continuation_;
    std::size_t callDepth_;
    std::size_t stackCount_;
    bool inExcept_ = false;
    bool isExiting_ = false;
    ScriptError error_;
    ScriptError outerError_;
};

}  // namespace quillix::script
