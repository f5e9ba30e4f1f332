#pragma once

#include <cstdint>
#include <memory>

#include <QByteArray>

#include "script/common/Bytecode.h"
#include "script/compiler/container/ByteWriter.h"
#include "script/compiler/symbols/ConstantValue.h"

namespace quillix::script {

// What an instruction can name directly.
struct Operand {
    static Operand Variable(std::uint32_t address, TScriptType* type);
    static Operand Constant(const ConstantValue& value);

    // A field or an element of this operand, which is a whole variable.
    Operand Item(std::uint32_t number, TScriptType* itemType) const;
    Operand ItemAt(const Operand& indexVariable, TScriptType* itemType) const;

    OperandKind kind = OperandKind::OperandVar;
    TScriptType* type = nullptr;
    std::uint32_t address = 0;
    std::uint32_t index = 0;
    std::shared_ptr<const ConstantValue> constant;
};

// An offset in the code that still awaits its target.
struct Jump {
    std::uint32_t field;   // where the offset stands
    std::uint32_t origin;  // from where it counts
};

// Appends instructions to one procedure, and knows how many items they leave on the stack.
class CodeWriter {
public:
    // Pops, at the end of its scope, whatever has been pushed since its start.
    class Temporaries {
    public:
        explicit Temporaries(CodeWriter& code) : code_(code), depth_(code.Depth()) {}
        ~Temporaries() { code_.PopTo(depth_); }
        Temporaries(const Temporaries&) = delete;
        Temporaries& operator=(const Temporaries&) = delete;

    private:
        CodeWriter& code_;
        std::uint32_t depth_;
    };

    explicit CodeWriter(QByteArray& code) : out_(code) {}

    std::uint32_t Here() const { return out_.Size(); }
    std::uint32_t Depth() const { return depth_; }

    // Writes an instruction that leaves the stack's depth as it is. Its parts are operands,
    // one-byte codes and 32-bit numbers.
    template <typename... Parts>
    void Emit(Opcode opcode, const Parts&... parts) {
        out_.WriteByte(opcode);
        (Write(parts), ...);
    }

    // Pushes an empty value of a used type.
    Operand AllocTemp(TScriptType& type);
    void PushReference(const Operand& variable);
    void PopTo(std::uint32_t depth);

    // For the opcodes whose only part is an offset.
    Jump EmitJump(Opcode opcode = Opcode::OpGoto);
    Jump EmitJumpUnless(const Operand& condition);
    // The offsets of a try frame follow each other, all absent; this is the first.
    Jump EmitTryFrame();
    void Patch(Jump jump, std::uint32_t target);
    void PatchHere(Jump jump) { Patch(jump, Here()); }

private:
    void Write(const Operand& operand);
    void Write(std::uint32_t number) { out_.WriteLong(number); }
    void Write(bool flag) { out_.WriteByte(flag); }
    template <typename Code>
    requires std::is_enum_v<Code>
    void Write(Code code) { out_.WriteByte(code); }

    ByteWriter out_;
    std::uint32_t depth_ = 0;
};

}  // namespace quillix::script
