#include "script/runtime/machine/Instructions.h"

#include <utility>

namespace quillix::script::instructions {
namespace {

Value& PointerToSet(Operands& operands, const Instruction& in) {
    Value& pointer = operands.ReadUnresolved(in.operands[0]);
    if (pointer.Base() != BaseType::Pointer) {
        RaiseError(ErrorCode::InvalidOpcodeParameter);
    }
    return pointer;
}

}  // namespace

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
