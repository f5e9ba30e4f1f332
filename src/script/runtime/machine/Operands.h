#pragma once

#include <cstddef>

#include "script/runtime/machine/ScriptStack.h"
#include "script/runtime/program/Instruction.h"

namespace quillix::script {

// The stack and the running procedure's place on it: all it takes to find an operand's value.
class Operands {
public:
    Operands(Block& globals, ValueBudget& budget) : globals_(globals), stack_(budget) {}

    TScriptStack& Stack() { return stack_; }

    // The index of the running procedure's return address.
    std::size_t StackBase() const { return base_; }
    void SetStackBase(std::size_t base) { base_ = base; }

    // The operand's value, or its target when that is a pointer.
    Value& Read(const Operand& operand);

    // The operand's value, even when that is a pointer.
    Value& ReadUnresolved(const Operand& operand);

    // For an operator or a condition: as Read, but a pointer without a target comes as it is, for
    // the operation to turn down by the rule of its types.
    Value& ReadOperand(const Operand& operand);

    // What a pointer to the operand holds. A pointer passes on its own target. Not for constants.
    Reference ReferenceTo(const Operand& operand);

private:
    struct Place {
        Block& block;
        std::size_t index;
    };

    Value& Variable(const Address& address, ErrorCode whenMissing);
    Place PlaceOf(const Operand& operand);
    Place Element(const Operand& operand);
    std::size_t IndexOf(const Operand& operand);

    Block& globals_;
    TScriptStack stack_;
    std::size_t base_ = 0;
};

}  // namespace quillix::script
