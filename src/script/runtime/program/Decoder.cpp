#include "script/runtime/program/Decoder.h"

#include <algorithm>
#include <array>
#include <utility>

#include "script/runtime/program/ByteReader.h"

namespace quillix::script {
namespace {

class Decoder {
public:
    Decoder(QByteArrayView code, Program& program)
        : reader_(code, ErrorCode::OutOfRange),
          codeSize_(static_cast<std::uint32_t>(code.size())),
          program_(program) {}

    std::vector<Instruction> Decode() {
        try {
            while (!reader_.AtEnd()) {
                code_.push_back({.fault = ErrorCode::NoError, .position = reader_.Position()});
                const Action action = ReadInstruction(code_.back());
                code_.back().action = IsRejected() ? Action::Fault : action;
            }
        } catch (const ScriptFault& fault) {
            // Without this instruction's length, the rest of the code cannot be found.
            Reject(fault.Error().code);
        }
        code_.push_back({.fault = ErrorCode::OutOfRange, .position = codeSize_});
        for (const Jump& jump : jumps_)
            code_[jump.from].targets[jump.target] = InstructionAt(jump.position);
        return std::move(code_);
    }

private:
    struct Jump {
        std::size_t from;
        std::size_t target;
        std::uint32_t position;
    };

    Action ReadInstruction(Instruction& in) {
        auto& [first, second, third] = in.operands;
        switch (static_cast<Opcode>(reader_.U8())) {
        case Opcode::OpAssign:
            first = ReadDest();
            second = ReadOperand();
            return Action::Assign;
        case Opcode::OpCalculate:
            in.calculation = static_cast<Calculation>(reader_.U8());
            first = ReadDest();
            second = ReadOperand();
            return Action::Calculate;
        case Opcode::OpCompare:
            in.comparison = static_cast<Comparison>(reader_.U8());
            first = ReadDest();
            second = ReadOperand();
            third = ReadOperand();
            return Action::Compare;
        case Opcode::OpBooleanNot: return ReadUnary(in, Action::BooleanNot);
        case Opcode::OpIntegerNot: return ReadUnary(in, Action::IntegerNot);
        case Opcode::OpNegate: return ReadUnary(in, Action::Negate);
        case Opcode::OpIncrement: first = ReadDest(); return Action::Increment;
        case Opcode::OpDecrement: first = ReadDest(); return Action::Decrement;

        case Opcode::OpPushType: return ReadPushType(in);
        case Opcode::OpPushCopy: first = ReadOperand(); return Action::PushCopy;
        case Opcode::OpPushVar: first = ReadDest(); return Action::PushVar;
        case Opcode::OpPop: return Action::Discard;
        case Opcode::OpSetPointer:
            first = ReadDest();
            second = ReadDest();
            return Action::SetPointer;
        case Opcode::OpSetPointerToCopy:
            first = ReadDest();
            second = ReadOperand();
            return Action::SetPointerCopy;

        case Opcode::OpGoto: AddJump(reader_.U32()); return Action::Goto;
        case Opcode::OpFlagGoto: AddJump(reader_.U32()); return Action::FlagGoto;
        case Opcode::OpPopGoto: return ReadPopGoto(in, 1);
        case Opcode::OpPop2Goto: return ReadPopGoto(in, 2);
        case Opcode::OpCondGoto: return ReadCondGoto(in, false);
        case Opcode::OpCondNotGoto: return ReadCondGoto(in, true);
        case Opcode::OpSetFlag:
            first = ReadOperand();
            in.invert = reader_.U8() != 0;
            return Action::SetFlag;

        case Opcode::OpCall: in.number = reader_.U32(); return Action::Call;
        case Opcode::OpCallVar: first = ReadOperand(); return Action::CallVar;
        case Opcode::OpReturn: return Action::Return;
        case Opcode::OpPushExceptionHandler: return ReadTry();
        case Opcode::OpPopExceptionHandler: return ReadEndOfTryPart();
        case Opcode::OpNop: return Action::Nop;
        }
        Reject(ErrorCode::InvalidOpcode);
        return Action::Fault;
    }

    // Changing a constant has no effect that anyone could see.
    Action ReadUnary(Instruction& in, Action action) {
        in.operands[0] = ReadOperand();
        return in.operands[0].kind == OperandKind::OperandConst ? Action::Nop : action;
    }

    Action ReadPushType(Instruction& in) {
        const std::uint32_t number = reader_.U32();
        if (number < program_.TypeList.size()) {
            in.type = &program_.TypeList[number];
        } else {
            Reject(ErrorCode::InvalidType);
        }
        return Action::PushType;
    }

    Action ReadPopGoto(Instruction& in, std::uint32_t count) {
        in.number = count;
        AddJump(reader_.U32());
        return Action::PopGoto;
    }

    Action ReadCondGoto(Instruction& in, bool whenZero) {
        const std::uint32_t distance = reader_.U32();
        in.operands[0] = ReadOperand();
        in.invert = whenZero;
        AddJump(distance);
        return Action::CondGoto;
    }

    Action ReadTry() {
        const std::array distances{reader_.U32(), reader_.U32(), reader_.U32(), reader_.U32()};
        for (std::size_t part = 0; part < distances.size(); ++part) {
            if (distances[part] != kNone) {
                AddJump(distances[part], part);
                if (jumps_.back().position >= codeSize_)
                    Reject(ErrorCode::OutOfRange);
            } else if (part == distances.size() - 1) {
                jumps_.push_back({code_.size() - 1, part, codeSize_});  // every try has an end
            }
        }
        return Action::PushExceptionHandler;
    }

    // The frame knows which part is running, so the four ordinary ends are one action.
    Action ReadEndOfTryPart() {
        const auto part = static_cast<TryPart>(reader_.U8());
        if (part == TryPart::Leave)
            return Action::LeaveExceptionHandler;
        return part < TryPart::Leave ? Action::PopExceptionHandler : Action::Nop;
    }

    Operand ReadOperand() {
        Operand operand{.kind = static_cast<OperandKind>(reader_.U8())};
        const std::uint32_t number = reader_.U32();
        switch (operand.kind) {
        case OperandKind::OperandVar: operand.whole = operand.variable = AddressOf(number); break;
        case OperandKind::OperandConst:
            program_.Constants.push_back(
                reader_.Constant(program_.Type(number, ErrorCode::InvalidType)));
            if (const Value& constant = program_.Constants.back(); constant.Holds<QByteArray>())
                program_.ConstantTexts.insert(constant.As<QByteArray>().constData());
            operand.whole = operand.variable = Address::Of(program_.Constants.back());
            break;
        case OperandKind::OperandIndexConst:
            operand.variable = AddressOf(number);
            operand.element = reader_.U32();
            break;
        case OperandKind::OperandIndexVar:
            operand.variable = AddressOf(number);
            operand.index = AddressOf(reader_.U32());
            break;
        default: RaiseError(ErrorCode::InvalidOpcodeParameter);
        }
        return operand;
    }

    Operand ReadDest() {
        const Operand operand = ReadOperand();
        if (operand.kind == OperandKind::OperandConst)
            Reject(ErrorCode::InvalidOpcodeParameter);
        return operand;
    }

    Address AddressOf(std::uint32_t number) {
        if (number >= kFirstStackAddress)
            return {.slot = static_cast<std::int32_t>(number - kFrameAddress)};
        Block& globals = *program_.GlobalVariables;
        if (number >= globals.Size()) {
            Reject(ErrorCode::OutOfGlobalVarsRange);
            return {};
        }
        return Address::Of(globals[number]);
    }

    // Called when the whole instruction has been read. The sum wraps for a jump backwards.
    void AddJump(std::uint32_t distance, std::size_t target = 0) {
        jumps_.push_back({code_.size() - 1, target, reader_.Position() + distance});
    }

    const Instruction* InstructionAt(std::uint32_t position) const {
        const auto found = std::ranges::lower_bound(code_, position, {}, &Instruction::position);
        return found != code_.end() && found->position == position ? &*found : &code_.back();
    }

    bool IsRejected() const { return code_.back().fault != ErrorCode::NoError; }

    void Reject(ErrorCode code) {
        if (!IsRejected())
            code_.back().fault = code;
    }

    ByteReader reader_;
    std::uint32_t codeSize_;
    Program& program_;
    std::vector<Instruction> code_;
    std::vector<Jump> jumps_;
};

}  // namespace

std::vector<Instruction> DecodeProcedure(QByteArrayView code, Program& program) {
    return Decoder(code, program).Decode();
}

}  // namespace quillix::script
