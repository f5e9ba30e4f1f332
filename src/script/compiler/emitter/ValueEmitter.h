#pragma once

// Writes the code of value trees. Every intermediate result lives in a temporary on the stack. A
// function that returns an Operand leaves the temporaries behind it pushed; its caller holds a
// CodeWriter::Temporaries for as long as it needs the operand.
//
// A variable of the script is never written before the whole value is known, unless
// CanCalculateInPlace finds that it makes no difference.

#include <optional>

#include "script/compiler/emitter/CodeWriter.h"
#include "script/compiler/expressions/Values.h"
#include "script/compiler/scanner/TokenReader.h"
#include "script/compiler/symbols/SymbolTable.h"

namespace quillix::script {

class ValueEmitter {
public:
    ValueEmitter(SymbolTable& symbols, const TokenReader& tokens, CodeWriter& code)
        : symbols_(symbols), tokens_(tokens), code_(code) {}

    void EmitStore(const TScriptValue& value, const TScriptValueVar& destination);
    // Into a temporary that is used over and over.
    void EmitStore(const TScriptValue& value, const Operand& temporary);
    // Into a new temporary.
    Operand Evaluate(const TScriptValue& value, TScriptType* type);

    // Drops a function's result.
    void EmitCall(const TScriptValueProc& call);

    // Makes the value one operand. Nil, a list and @Routine take their type from `expected`.
    Operand PrepareOperand(const TScriptValue& value, TScriptType* expected = nullptr);
    // A new temporary that stands for the variable itself.
    Operand Reference(const TScriptValueVar& variable);

private:
    struct Target {
        Operand operand;
        const TScriptValueVar* variable = nullptr;  // none for a temporary
        bool isEmpty = false;                       // a temporary that was never written
    };

    void CheckStoreCompatible(const TScriptType* type, const TScriptValue& value) const;
    void Put(const TScriptValue& value, const Target& target);
    bool TryPutDirectly(const TScriptValue& value, const Target& target);
    Operand PutInTemporary(const TScriptValue& value, TScriptType& type);
    Operand SourceFor(const TScriptValue& value, TScriptType& destination);

    void EmitCalculation(const TScriptValue& calculation, const Target& target);
    void EmitComparison(const TScriptBinValueOp& comparison, const Operand& result);
    void EmitCallInto(const TScriptValueProc& call, const std::optional<Operand>& result);
    void PushArgument(const TScriptParameter& parameter);

    Operand Locate(const TScriptValueVar& variable);
    Operand FollowSelectors(const TScriptValueVar& variable);
    Operand PointerTo(TScriptType* type);
    Operand PrepareNil(TScriptType* type);
    Operand PrepareSet(const TScriptValueArray& list, TScriptSetType& type);
    Operand PrepareArray(const TScriptValueArray& list, TScriptType* type);
    void SetLength(const Operand& array, std::uint32_t length);

    SymbolTable& symbols_;
    const TokenReader& tokens_;
    CodeWriter& code_;
};

}  // namespace quillix::script
