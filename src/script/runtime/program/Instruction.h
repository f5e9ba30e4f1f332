#pragma once

// The form in which a procedure runs: decoded once, with its constants built, its globals and
// types looked up and its jumps resolved. Only what depends on the stack is left to check.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "script/common/Bytecode.h"
#include "script/runtime/ScriptError.h"
#include "script/runtime/values/Value.h"

namespace quillix::script {

// A variable or a constant.
struct Address {
    // So far above any stack that the interpreter's one bounds check turns it down.
    static constexpr std::int64_t kNoSlot = std::numeric_limits<std::int64_t>::max() / 2;

    // Slot 0 always exists, so a fixed address passes that check too.
    static Address Of(Value& value) { return {&value, 0}; }

    Value* fixed = nullptr;       // a global or a constant; else
    std::int64_t slot = kNoSlot;  // the distance from the return address on the stack
};

struct Operand {
    // For a whole variable or a constant the same as `variable`; for an element, nowhere. That way
    // the common case is found without a look at `kind`.
    Address whole;
    OperandKind kind = OperandKind::OperandVar;
    std::uint32_t element = 0;  // OperandIndexConst
    Address variable;
    Address index;  // OperandIndexVar
};

// The opcodes as the interpreter knows them. Pop, PopGoto and Pop2Goto differ by `number` alone.
enum class Action : std::uint8_t {
    Fault,  // raises `fault`: the bytes here are no valid instruction
    Nop,
    Assign,
    Calculate,
    Compare,
    BooleanNot,
    IntegerNot,
    Negate,
    Increment,
    Decrement,
    PushType,
    PushCopy,
    PushVar,
    Discard,
    SetPointer,
    SetPointerCopy,
    Goto,
    PopGoto,
    CondGoto,
    SetFlag,
    FlagGoto,
    Call,
    CallVar,
    Return,
    PushExceptionHandler,
    PopExceptionHandler,
    LeaveExceptionHandler,
};

struct Instruction {
    Action action = Action::Fault;
    ErrorCode fault = ErrorCode::OutOfRange;
    Calculation calculation{};
    Comparison comparison{};
    bool invert = false;                   // CondGoto, SetFlag: test for zero
    std::uint32_t number = 0;              // Call: the procedure; PopGoto: how many items
    std::uint32_t position = 0;            // of its first byte in the procedure's code
    const TScriptTypeRec* type = nullptr;  // PushType
    // Where a jump leads; the finally, except and second finally parts and the end of a try.
    std::array<const Instruction*, 4> targets{};
    std::array<Operand, 3> operands;
};

}  // namespace quillix::script
