#include "script/runtime/machine/Operands.h"

namespace quillix::script {
namespace {

Value& Resolved(Value& value, ErrorCode whenNil = ErrorCode::NullPointerException) {
    if (value.Base() != BaseType::Pointer)
        return value;
    Value* target = value.Target();
    if (!target)
        RaiseError(whenNil);
    return *target;
}

bool IsElement(const Operand& operand) {
    return operand.kind >= OperandKind::OperandIndexConst;
}

}  // namespace

Value& Operands::Read(const Operand& operand) {
    return Resolved(ReadUnresolved(operand));
}

Value& Operands::ReadUnresolved(const Operand& operand) {
    if (!IsElement(operand))
        return Variable(operand.variable, ErrorCode::OutOfGlobalVarsRange);
    const Place element = Element(operand);
    return element.block[element.index];
}

Value& Operands::ReadOperand(const Operand& operand) {
    Value& value = ReadUnresolved(operand);
    Value* target = value.Base() == BaseType::Pointer ? value.Target() : nullptr;
    return target ? *target : value;
}

Reference Operands::ReferenceTo(const Operand& operand) {
    const Place place = PlaceOf(operand);
    const Value& value = place.block[place.index];
    return value.Base() == BaseType::Pointer ? value.Referent()
                                             : place.block.ReferenceTo(place.index);
}

Value& Operands::Variable(const Address& address, ErrorCode whenMissing) {
    if (address.fixed)
        return *address.fixed;
    const std::size_t index = base_ + static_cast<std::size_t>(address.slot);
    if (index >= stack_.Count())
        RaiseError(whenMissing);
    return stack_[index];
}

Operands::Place Operands::PlaceOf(const Operand& operand) {
    if (IsElement(operand))
        return Element(operand);
    Block& block = operand.variable.fixed ? globals_ : stack_.Items();
    return {block, static_cast<std::size_t>(&ReadUnresolved(operand) - block.Data())};
}

Operands::Place Operands::Element(const Operand& operand) {
    const Value& whole = Resolved(Variable(operand.variable, ErrorCode::OutOfStackRange));
    const std::size_t index = IndexOf(operand);
    if (whole.Base() != BaseType::Record && !whole.Type().ElementType)
        RaiseError(ErrorCode::InvalidType);
    Block* parts = whole.Parts();
    if (!parts || index >= parts->Size())
        RaiseError(ErrorCode::OutOfRange);
    return {*parts, index};
}

// A negative index comes out too large for any array.
std::size_t Operands::IndexOf(const Operand& operand) {
    if (operand.kind == OperandKind::OperandIndexConst)
        return operand.element;
    Value& variable = Variable(operand.index, ErrorCode::OutOfStackRange);
    const Value& index = Resolved(variable, ErrorCode::TypeMismatch);
    if (variable.Base() == BaseType::Pointer && index.Holds<ProcPointer>())
        return index.As<ProcPointer>().number;
    RequireFit(index.IsInteger());
    return static_cast<std::size_t>(index.As<std::int64_t>());
}

}  // namespace quillix::script
