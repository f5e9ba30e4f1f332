#include "script/runtime/machine/Instructions.h"

#include <utility>

#include "script/runtime/values/Access.h"
#include "script/runtime/values/Arithmetic.h"
#include "script/runtime/values/Operators.h"

namespace quillix::script::instructions {
namespace {

Value& PointerToSet(Operands& operands, const Instruction& in) {
    Value& pointer = operands.ReadUnresolved(in.operands[0]);
    if (pointer.Base() != BaseType::Pointer)
        RaiseError(ErrorCode::InvalidOpcodeParameter);
    return pointer;
}

}  // namespace

void Assign(Operands& operands, const Instruction& in) {
    Value& dest = operands.Read(in.operands[0]);
    if (in.operands[1].kind == OperandKind::OperandConst) {
        AssignConstant(dest, operands.Read(in.operands[1]));
    } else {
        AssignValue(dest, operands.Read(in.operands[1]));
    }
}

void Calculate(Operands& operands, const Instruction& in) {
    Value& dest = operands.ReadOperand(in.operands[0]);
    CalculateValues(dest, operands.ReadOperand(in.operands[1]), in.calculation);
}

void Compare(Operands& operands, const Instruction& in) {
    Value& dest = operands.ReadOperand(in.operands[0]);
    const Value& left = operands.ReadOperand(in.operands[1]);
    const bool holds = CompareValues(left, operands.ReadOperand(in.operands[2]), in.comparison);
    RequireFit(CanHoldFlag(dest));
    SetInt64(dest, holds);
}

void Step(Operands& operands, const Instruction& in, std::int64_t by) {
    Value& counter = operands.Read(in.operands[0]);
    RequireFit(counter.IsInteger());
    SetInt64(counter, CalculateInt64(GetInt64(counter), by, Calculation::Add));
}

bool Test(Operands& operands, const Instruction& in) {
    const Value& condition = operands.ReadOperand(in.operands[0]);
    if (!CanHoldFlag(condition))
        RaiseError(ErrorCode::InvalidType);
    return (GetInt64(condition) != 0) != in.invert;
}

void PushCopy(Operands& operands, const Instruction& in) {
    operands.Stack().Push(operands.Read(in.operands[0]).Clone());
}

void PushVar(Operands& operands, const Instruction& in) {
    Reference target = operands.ReferenceTo(in.operands[0]);
    operands.Stack().Push(PlainPointerType()).PointTo(std::move(target));
}

void SetPointer(Operands& operands, const Instruction& in) {
    Value& pointer = PointerToSet(operands, in);
    pointer.PointTo(operands.ReferenceTo(in.operands[1]));
}

void SetPointerCopy(Operands& operands, const Instruction& in) {
    Value& pointer = PointerToSet(operands, in);
    const Value& operand = operands.ReadUnresolved(in.operands[1]);
    const Value* source = operand.Base() == BaseType::Pointer ? operand.Target() : &operand;
    if (source) {
        pointer.PointToCopy(*source, operands.Stack().Items().Budget());
    } else {
        pointer.PointTo({});
    }
}

}  // namespace quillix::script::instructions
