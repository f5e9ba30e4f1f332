#include "script/compiler/emitter/CodeWriter.h"

#include "script/compiler/symbols/Types.h"

namespace quillix::script {

using enum Opcode;
using enum OperandKind;

Operand Operand::Variable(std::uint32_t address, TScriptType* type) {
    return {OperandVar, type, address, 0, nullptr};
}

Operand Operand::Constant(const ConstantValue& value) {
    return {OperandConst, &value.Type(), 0, 0, std::make_shared<ConstantValue>(value)};
}

Operand Operand::Item(std::uint32_t number, TScriptType* itemType) const {
    return {OperandIndexConst, itemType, address, number, nullptr};
}

Operand Operand::ItemAt(const Operand& indexVariable, TScriptType* itemType) const {
    return {OperandIndexVar, itemType, address, indexVariable.address, nullptr};
}

Operand CodeWriter::AllocTemp(TScriptType& type) {
    Emit(OpPushType, type.FinalTypeNo);
    return Operand::Variable(LocalAddress(depth_++), &type);
}

void CodeWriter::PushReference(const Operand& variable) {
    Emit(OpPushVar, variable);
    ++depth_;
}

void CodeWriter::PopTo(std::uint32_t depth) {
    for (; depth_ > depth; --depth_)
        Emit(OpPop);
}

Jump CodeWriter::EmitJump(Opcode opcode) {
    const std::uint32_t field = Here() + sizeof opcode;
    Emit(opcode, kNone);
    return {field, Here()};
}

Jump CodeWriter::EmitJumpUnless(const Operand& condition) {
    const std::uint32_t field = Here() + sizeof(Opcode);
    Emit(OpCondNotGoto, kNone, condition);
    return {field, Here()};
}

Jump CodeWriter::EmitTryFrame() {
    const std::uint32_t field = Here() + sizeof(Opcode);
    Emit(OpPushExceptionHandler, kNone, kNone, kNone, kNone);
    return {field, Here()};
}

void CodeWriter::Patch(Jump jump, std::uint32_t target) {
    out_.PatchLong(jump.field, target - jump.origin);
}

void CodeWriter::Write(const Operand& operand) {
    out_.WriteByte(operand.kind);
    if (operand.kind == OperandConst) {
        out_.WriteVariant(*operand.constant);
        return;
    }
    out_.WriteLong(operand.address);
    if (operand.kind != OperandVar)
        out_.WriteLong(operand.index);
}

}  // namespace quillix::script
