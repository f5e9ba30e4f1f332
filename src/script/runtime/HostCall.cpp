#include "script/runtime/HostCall.h"

#include "script/runtime/machine/Interpreter.h"

namespace quillix::script {

HostCall::HostCall(Interpreter& machine) : machine_(machine), count_(machine.Stack().Count()) {}

Value& HostCall::operator[](std::size_t item) const {
    Value* value = item < count_ ? &machine_.Stack()[count_ - 1 - item] : nullptr;
    if (value && value->Base() == BaseType::Pointer)
        value = value->Target();
    RequireCallable(value != nullptr);
    return *value;
}

void HostCall::SpendWork(std::int64_t units) const {
    machine_.LoadedProgram().Budget.SpendWork(units);
    machine_.Settle();
}

void HostCall::SpendTextWork(std::int64_t bytes) const {
    machine_.LoadedProgram().Budget.SpendTextWork(bytes);
    machine_.Settle();
}

void HostCall::Sleep(std::chrono::milliseconds wanted) const {
    machine_.Sleep(wanted);
}

void HostCall::CountProgram() const {
    machine_.CountProgram();
}

qsizetype HostCall::TextBytesLeft() const {
    const std::size_t left =
        machine_.LoadedProgram().Budget.BytesLeft(static_cast<std::size_t>(kMaxTextLength));
    return static_cast<qsizetype>(left);
}

}  // namespace quillix::script
