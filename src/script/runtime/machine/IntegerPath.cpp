#include "script/runtime/machine/IntegerPath.h"

#include "script/runtime/values/Arithmetic.h"
#include "script/runtime/values/Operators.h"

namespace quillix::script {
namespace {

// Each method runs one instruction, or gives false and has changed nothing.
class IntegerMachine {
public:
    IntegerMachine(TScriptStack& stack, std::size_t base, bool flag, std::int64_t instructionsLeft,
                   const Instruction* start)
        : items_(stack.Items().Data()),
          base_(base),
          count_(stack.Count()),
          capacity_(stack.Items().Size()),
          flag_(flag),
          left_(instructionsLeft),
          straightFrom_(start) {}

    std::size_t StackCount() const { return count_; }
    bool Flag() const { return flag_; }
    // With `next` the first instruction not run.
    std::int64_t InstructionsLeft(const Instruction* next) const {
        return left_ - (next - straightFrom_);
    }

    // The cases stand in the order in which statements use them. Where the usual successor comes
    // next it is entered directly, since the jump through the switch costs more than the work.
    const Instruction* Run(const Instruction* in) {
        while (true) {
            switch (in->action) {
            case Action::PushType:
                if (!Push(*in->type))
                    return in;
                if ((++in)->action != Action::Assign)
                    break;
                [[fallthrough]];
            case Action::Assign:
                if (!Assign(*in))
                    return in;
                if ((++in)->action != Action::Calculate)
                    break;
                [[fallthrough]];
            case Action::Calculate:
                if (!Calculate(*in))
                    return in;
                if ((++in)->action != Action::Compare)
                    break;
                [[fallthrough]];
            case Action::Compare:
                if (!Compare(*in))
                    return in;
                if ((++in)->action != Action::CondGoto)
                    break;
                [[fallthrough]];
            case Action::CondGoto: {
                bool jumps = false;
                if (!Test(*in, jumps))
                    return in;
                if (!jumps) {
                    ++in;
                    break;
                }
                if (!Jump(in))
                    return in;
                break;
            }

            case Action::SetFlag:
                if (!Test(*in, flag_))
                    return in;
                if ((++in)->action != Action::Discard)
                    break;
                [[fallthrough]];
            case Action::Discard:
                if (!Discard())
                    return in;
                if ((++in)->action != Action::FlagGoto)
                    break;
                [[fallthrough]];
            case Action::FlagGoto:
                if (!flag_) {
                    ++in;
                } else if (!Jump(in)) {
                    return in;
                }
                break;

            case Action::Increment:
            case Action::Decrement:
                if (!Step(*in, in->action == Action::Increment ? 1 : -1))
                    return in;
                if ((++in)->action != Action::Goto)
                    break;
                [[fallthrough]];
            case Action::Goto:
                if (!Jump(in))
                    return in;
                break;

            default: return in;
            }
        }
    }

private:
    // Moves `in` to the target of its jump. The instructions run since the last jump are paid for
    // here, where a loop has to pass; false when that leaves less than none.
    bool Jump(const Instruction*& in) {
        left_ -= in + 1 - straightFrom_;
        in = in->targets[0];
        straightFrom_ = in;
        return left_ >= 0;
    }

    Value* Integer(const Operand& operand) const {
        const std::size_t index = base_ + static_cast<std::size_t>(operand.whole.slot);
        if (index >= count_) [[unlikely]]
            return nullptr;
        Value* const onStack = items_ + index;
        Value* const value = operand.whole.fixed ? operand.whole.fixed : onStack;
        if (!value->IsInteger()) [[unlikely]]
            return nullptr;
        return value;
    }

    static std::int64_t& Number(Value* integer) { return integer->As<std::int64_t>(); }

    bool Assign(const Instruction& in) const {
        Value* dest = Integer(in.operands[0]);
        Value* source = dest ? Integer(in.operands[1]) : nullptr;
        if (!source)
            return false;
        Number(dest) = dest->Type().Wrap(Number(source));
        return true;
    }

    bool Calculate(const Instruction& in) const {
        Value* dest = Integer(in.operands[0]);
        Value* source = dest ? Integer(in.operands[1]) : nullptr;
        if (!source || MayFail(in.calculation, Number(source)))
            return false;
        Number(dest) = CalculateInteger(dest->Type(), Number(dest), Number(source), in.calculation);
        return true;
    }

    static bool MayFail(Calculation operation, std::int64_t right) {
        const bool divides = operation == Calculation::Divide || operation == Calculation::Modulo;
        return operation > Calculation::Xor || (divides && static_cast<std::int32_t>(right) == 0);
    }

    // Without a branch: each relation is the set of the outcomes that satisfy it.
    static bool Satisfies(std::int64_t left, std::int64_t right, Comparison relation) {
        enum Outcome : std::uint8_t { kLess = 1, kEqual = 2, kGreater = 4 };
        static constexpr std::uint8_t kOutcomes[] = {
            kGreater | kEqual, kLess | kEqual, kGreater, kLess, kLess | kGreater, kEqual};
        return kOutcomes[static_cast<int>(relation)] >> ((left >= right) + (left > right)) & 1;
    }

    bool Compare(const Instruction& in) const {
        Value* dest = Integer(in.operands[0]);
        Value* left = dest && CanHoldFlag(*dest) ? Integer(in.operands[1]) : nullptr;
        Value* right = left ? Integer(in.operands[2]) : nullptr;
        if (!right || in.comparison > Comparison::Equal)
            return false;
        Number(dest) = Satisfies(Number(left), Number(right), in.comparison);
        return true;
    }

    bool Step(const Instruction& in, std::int64_t by) const {
        Value* counter = Integer(in.operands[0]);
        if (!counter)
            return false;
        Number(counter) =
            counter->Type().Wrap(CalculateInt64(Number(counter), by, Calculation::Add));
        return true;
    }

    bool Test(const Instruction& in, bool& outcome) const {
        Value* condition = Integer(in.operands[0]);
        if (!condition || !CanHoldFlag(*condition))
            return false;
        outcome = (Number(condition) != 0) != in.invert;
        return true;
    }

    bool Push(const TScriptTypeRec& type) {
        if (!type.IsInteger || count_ == capacity_ || !items_[count_].IsInteger())
            return false;
        items_[count_++].Reset(type);
        return true;
    }

    bool Discard() {
        if (count_ <= base_ + 1 || !items_[count_ - 1].IsInteger())
            return false;
        --count_;
        return true;
    }

    Value* const items_;
    const std::size_t base_;
    std::size_t count_;
    const std::size_t capacity_;
    bool flag_;
    std::int64_t left_;
    const Instruction* straightFrom_;  // where the instructions not yet paid for begin
};

}  // namespace

[[gnu::flatten]] const Instruction* RunIntegerPath(const Instruction* next, TScriptStack& stack,
                                                   std::size_t stackBase, bool& conditionFlag,
                                                   std::int64_t& workLeft) {
    IntegerMachine machine(stack, stackBase, conditionFlag, workLeft, next);
    next = machine.Run(next);
    stack.MoveTopOverIntegers(machine.StackCount());
    conditionFlag = machine.Flag();
    workLeft = machine.InstructionsLeft(next);
    return next;
}

}  // namespace quillix::script
