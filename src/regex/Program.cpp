#include "regex/Program.h"

namespace quillix::regex {
namespace {

constexpr int kUnitBits = 16;

}  // namespace

Node Program::Next(Node node) const {
    const int offset = IntegerAt(node + 1);
    return offset == 0 ? kNoNode : node + offset;
}

int Program::IntegerAt(int index) const {
    return static_cast<int>(units_[index] | std::uint32_t{units_[index + 1]} << kUnitBits);
}

Node Program::EmitNode(Opcode opcode) {
    const Node node = Size();
    EmitUnit(static_cast<char16_t>(opcode));
    EmitInteger(0);
    return node;
}

void Program::EmitInteger(int value) {
    units_.append(kIntegerSize, 0);
    SetInteger(Size() - kIntegerSize, value);
}

void Program::EmitText(std::u16string_view text) {
    units_ += text;
    EmitUnit(0);
}

void Program::SetInteger(int index, int value) {
    units_[index] = static_cast<char16_t>(value);
    units_[index + 1] = static_cast<char16_t>(value >> kUnitBits);
}

void Program::InsertOperator(Opcode opcode, Node operand, int size) {
    units_.insert(operand, size, 0);
    units_[operand] = static_cast<char16_t>(opcode);
}

void Program::SetTail(Node chain, Node target) {
    while (Next(chain) != kNoNode)
        chain = Next(chain);
    SetInteger(chain + 1, target - chain);
}

void Program::SetOperandTail(Node node, Node target) {
    if (OpcodeOf(node) == Opcode::opBranch)
        SetTail(OperandOf(node), target);
}

}  // namespace quillix::regex
