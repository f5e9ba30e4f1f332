#pragma once

#include <cstdint>

#include "script/compiler/Compilation.h"
#include "script/compiler/emitter/CodeWriter.h"
#include "script/compiler/emitter/ValueEmitter.h"
#include "script/compiler/expressions/ExpressionReader.h"
#include "script/compiler/scanner/TokenReader.h"
#include "script/compiler/statements/JumpScopes.h"

namespace quillix::script {

// Compiles the body of one routine, or the main block, into its procedure's code.
class StatementCompiler {
public:
    StatementCompiler(Compilation& compilation, TokenReader& tokens,
                      TScriptInternalProcedure& proc);

    // From "begin" to after "end".
    void ProcessBody();
    // Checks and completes the gotos.
    void CheckLabels() { scopes_.CheckLabels(); }

private:
    // What ends a block.
    enum class Block : std::uint8_t {
        Begin,         // "end"
        OneStatement,  // a statement, or "end"
        Then,          // a statement, "end" or "else"
        Repeat,        // "until"
        Try,           // "except" or "finally"
        TryEnd,        // "end", "except" or "finally"
    };

    void ProcessSub(Block block);
    void ProcessScope(ScopeKind kind, Block block);
    bool EndsBlock(Block block) const;
    bool PlaceLabel();
    void ProcessStatement();
    void ProcessIdentifier();
    void ProcessGoto();
    void ProcessIf();
    Jump ProcessCondition();
    void ProcessCase();
    Jump ProcessCaseBranch(const TScriptValue& value, const Operand& selector,
                           const Operand& matches);
    void ProcessWhile();
    void ProcessRepeat();
    void ProcessFor();
    void EmitLoopStep(const TScriptValueVar& variable, const TScriptValue& last, bool upwards,
                      const Operand& goesOn, std::uint32_t start);
    void ProcessWith();
    void ProcessTry();
    void ProcessTryPart(Jump entry, TryPart part);

    // Enters the statement in the debug information and passes its keyword.
    void BeginStatement();
    void NoteStatement() { compilation_.NoteStatement(proc_, tokens_.Position()); }
    Operand AllocBoolean() { return code_.AllocTemp(*compilation_.symbols.BooleanType); }

    Compilation& compilation_;
    TokenReader& tokens_;
    TScriptInternalProcedure& proc_;
    CodeWriter code_;
    ExpressionReader expressions_;
    ValueEmitter values_;
    JumpScopes scopes_;
};

}  // namespace quillix::script
