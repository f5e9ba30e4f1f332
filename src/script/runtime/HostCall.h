#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>

#include <QByteArray>

#include "script/runtime/values/Value.h"

namespace quillix::script {

class Interpreter;

// One call of an external procedure: the view from the top of the script's stack.
class HostCall {
public:
    explicit HostCall(Interpreter& machine);

    // Item 0 is the result of a function, and the parameters follow in their declared order; in a
    // procedure they start at 0. A var parameter gives its variable. Raises "Could not call proc"
    // where there is none. The reference holds until script code runs again.
    Value& operator[](std::size_t item) const;

    Interpreter& Machine() const { return machine_; }

    // Takes from the work that the run has left (see kMaxWorkPerRun): units, or the units that
    // text work on so many bytes costs. Ends the run when its work or its time has run out.
    void SpendWork(std::int64_t units) const;
    void SpendTextWork(std::int64_t bytes) const;

    // Pauses the run, within what it may pause in all; ends it where that is used up.
    void Sleep(std::chrono::milliseconds wanted) const;
    // Before a program is started. Ends the run when it has started all the programs it may.
    void CountProgram() const;
    // The bytes that the run's texts may still take, at most those of one text.
    qsizetype TextBytesLeft() const;

private:
    Interpreter& machine_;
    std::size_t count_;
};

// Serves the calls of an external procedure. It fails by throwing.
using HostHandler = std::function<void(HostCall&)>;

struct HostRoutine {
    HostHandler handler;
    // When not empty, an import that is declared with another signature does not bind.
    QByteArray signature = {};
};

}  // namespace quillix::script
