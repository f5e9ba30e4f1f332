#include "script/compiler/statements/StatementCompiler.h"

#include <vector>

#include "script/compiler/expressions/OperatorTypes.h"

namespace quillix::script {
namespace {

using enum Token;
using enum Opcode;
using enum CompilerError;
using Temporaries = CodeWriter::Temporaries;

CodeWriter StartWithLocals(TScriptInternalProcedure& proc) {
    CodeWriter code(proc.Data);
    for (const auto& local : proc.ProcVars)
        code.AllocTemp(*local->aType);
    return code;
}

// The offsets of a try frame, in their order.
enum class FrameOffset : std::uint8_t { Finally, Except, SecondFinally, End };

Jump OffsetOf(Jump frame, FrameOffset offset) {
    frame.field += static_cast<std::uint32_t>(offset) * sizeof(std::uint32_t);
    return frame;
}

}  // namespace

StatementCompiler::StatementCompiler(Compilation& compilation, TokenReader& tokens,
                                     TScriptInternalProcedure& proc)
    : compilation_(compilation),
      tokens_(tokens),
      proc_(proc),
      code_(StartWithLocals(proc)),
      expressions_(compilation, tokens, proc),
      values_(compilation.symbols, tokens, code_),
      scopes_(tokens, code_, proc.Labels) {}

void StatementCompiler::ProcessBody() {
    tokens_.Expect(tkBegin);
    ProcessSub(Block::Begin);
    BeginStatement();
    code_.Emit(OpReturn);
}

void StatementCompiler::BeginStatement() {
    NoteStatement();
    tokens_.Next();
}

// A semicolon is a statement like any other, so none is needed between two statements.
void StatementCompiler::ProcessSub(Block block) {
    const TokenReader::Nesting nesting(tokens_);
    while (!EndsBlock(block)) {
        if (PlaceLabel())
            continue;
        ProcessStatement();
        if (block == Block::OneStatement || block == Block::Then)
            return;
    }
}

void StatementCompiler::ProcessScope(ScopeKind kind, Block block) {
    scopes_.Open(kind);
    ProcessSub(block);
    scopes_.Close();
}

bool StatementCompiler::EndsBlock(Block block) const {
    switch (tokens_.Kind()) {
    case tkEnd: return block != Block::Repeat && block != Block::Try;
    case tkElse: return block == Block::Then;
    case tkUntil: return block == Block::Repeat;
    case tkExcept:
    case tkFinally: return block == Block::Try || block == Block::TryEnd;
    default: return false;
    }
}

bool StatementCompiler::PlaceLabel() {
    const std::optional<std::uint32_t> label =
        tokens_.At(tkIdentifier) ? proc_.Labels.FirstNumber(tokens_.Text()) : std::nullopt;
    if (label) {
        scopes_.PlaceLabel(*label);
        tokens_.Next();
        tokens_.Expect(tkColon);
    }
    return label.has_value();
}

void StatementCompiler::ProcessStatement() {
    switch (tokens_.Kind()) {
    case tkIdentifier: return ProcessIdentifier();
    case tkSemiColon: return tokens_.Next();
    case tkBegin:
        tokens_.Next();
        ProcessSub(Block::Begin);
        return tokens_.Next();
    case tkIf: return ProcessIf();
    case tkCase: return ProcessCase();
    case tkFor: return ProcessFor();
    case tkWhile: return ProcessWhile();
    case tkRepeat: return ProcessRepeat();
    case tkWith: return ProcessWith();
    case tkTry: return ProcessTry();
    case tkGoto: return ProcessGoto();
    case tkExit: BeginStatement(); return code_.Emit(OpReturn);
    case tkEOF: tokens_.Fail(UnexpectedEndOfFile);
    case tkExcept:
    case tkFinally: tokens_.Fail(EndExpected);
    default: tokens_.Fail(IdentifierExpected);
    }
}

void StatementCompiler::ProcessIdentifier() {
    NoteStatement();
    if (tokens_.Text() == "BREAK") {
        scopes_.EmitBreak();
        return tokens_.Next();
    }
    if (tokens_.Text() == "CONTINUE") {
        scopes_.EmitContinue();
        return tokens_.Next();
    }

    const ValuePtr target = expressions_.Designators().ReadDesignator(DesignatorMode::Statement);
    if (const auto* variable = target->As<TScriptValueVar>()) {
        tokens_.Expect(tkAssignment);
        values_.EmitStore(*expressions_.ReadExpression(), *variable);
    } else if (const auto* call = target->As<TScriptValueProc>()) {
        values_.EmitCall(*call);
    } else {
        tokens_.Fail(InternalError, "20");
    }
}

void StatementCompiler::ProcessGoto() {
    BeginStatement();
    const std::optional<std::uint32_t> label = proc_.Labels.FirstNumber(tokens_.Text());
    if (!label)
        tokens_.Fail(UnknownIdentifier, tokens_.WrittenText());
    scopes_.EmitGoto(*label);
    tokens_.Next();
}

// A chain of "else if" is read in a loop, so that its length does not count as nesting.
void StatementCompiler::ProcessIf() {
    std::vector<Jump> toEnd;
    bool hasElse = false;
    do {
        const Jump toElse = ProcessCondition();
        ProcessSub(Block::Then);
        hasElse = tokens_.Accept(tkElse);
        if (hasElse)
            toEnd.push_back(code_.EmitJump());
        code_.PatchHere(toElse);
    } while (hasElse && tokens_.At(tkIf));

    if (hasElse)
        ProcessSub(Block::OneStatement);
    for (const Jump jump : toEnd)
        code_.PatchHere(jump);
}

// From "if" to after "then". The jump is taken when the condition is false.
Jump StatementCompiler::ProcessCondition() {
    BeginStatement();
    const ValuePtr condition = expressions_.ReadExpression();
    tokens_.Require(tkThen);
    {
        const Temporaries temporaries(code_);
        code_.Emit(OpSetFlag, values_.Evaluate(*condition, compilation_.symbols.BooleanType), true);
    }
    tokens_.Next();
    return code_.EmitJump(OpFlagGoto);
}

void StatementCompiler::ProcessCase() {
    BeginStatement();
    const ValuePtr value = expressions_.ReadExpression();
    tokens_.Expect(tkOf);

    const Temporaries temporaries(code_);
    const Operand selector = values_.Evaluate(*value, value->Type);
    const Operand matches = AllocBoolean();
    scopes_.Open(ScopeKind::Case);

    std::vector<Jump> toEnd;
    do {
        toEnd.push_back(ProcessCaseBranch(*value, selector, matches));
        tokens_.Accept(tkSemiColon);
        if (tokens_.Accept(tkElse)) {
            ProcessSub(Block::OneStatement);
            tokens_.Accept(tkSemiColon);
            tokens_.Require(tkEnd);
        }
    } while (!tokens_.Accept(tkEnd));

    for (const Jump jump : toEnd)
        code_.PatchHere(jump);
    scopes_.Close();
}

// Returns the jump at the end of the branch.
Jump StatementCompiler::ProcessCaseBranch(const TScriptValue& value, const Operand& selector,
                                          const Operand& matches) {
    ValueList labels;
    do {
        labels.push_back(expressions_.ReadExpression());
        // Each label is compared with the selector as an equation in the script would be.
        if (!BinaryResultType(compilation_.symbols, *labels.back(), Operator::Equal, value))
            tokens_.Fail(TypeMismatch);
    } while (tokens_.Accept(tkComma));
    tokens_.Expect(tkColon);

    for (const ValuePtr& label : labels) {
        const Temporaries temporaries(code_);
        const bool isFirst = label == labels.front();
        const Operand result = isFirst ? matches : AllocBoolean();
        code_.Emit(OpCompare, Comparison::Equal, result,
                   values_.PrepareOperand(*label, selector.type), selector);
        if (!isFirst)
            code_.Emit(OpCalculate, Calculation::Or, matches, result);
    }
    const Jump toNext = code_.EmitJumpUnless(matches);
    ProcessSub(Block::Then);
    const Jump toEnd = code_.EmitJump();
    code_.PatchHere(toNext);
    return toEnd;
}

void StatementCompiler::ProcessWhile() {
    BeginStatement();
    const ValuePtr condition = expressions_.ReadExpression();
    tokens_.Require(tkDo);

    const Temporaries temporaries(code_);
    const Operand goesOn = AllocBoolean();
    const std::uint32_t start = code_.Here();
    values_.EmitStore(*condition, goesOn);
    tokens_.Next();
    const Jump toEnd = code_.EmitJumpUnless(goesOn);

    scopes_.Open(ScopeKind::Loop);
    ProcessSub(Block::OneStatement);
    NoteStatement();
    code_.Patch(code_.EmitJump(), start);
    code_.PatchHere(toEnd);
    scopes_.CloseLoop(start);
}

void StatementCompiler::ProcessRepeat() {
    BeginStatement();
    const Temporaries temporaries(code_);
    const Operand done = AllocBoolean();
    const std::uint32_t start = code_.Here();

    scopes_.Open(ScopeKind::Loop);
    ProcessSub(Block::Repeat);
    BeginStatement();
    const std::uint32_t test = code_.Here();
    values_.EmitStore(*expressions_.ReadExpression(), done);
    code_.Patch(code_.EmitJumpUnless(done), start);
    scopes_.CloseLoop(test);
}

void StatementCompiler::ProcessFor() {
    BeginStatement();
    const ValuePtr control =
        expressions_.Designators().ReadDesignator(DesignatorMode::LoopVariable);
    const auto* variable = control->As<TScriptValueVar>();
    if (!variable || !IsInteger(variable->Type) || Is(variable->Type, BaseType::Int64))
        tokens_.Fail(TypeMismatch);
    tokens_.Expect(tkAssignment);
    const ValuePtr first = expressions_.ReadExpression();
    const bool upwards = !tokens_.Accept(tkDownto);
    if (upwards)
        tokens_.Expect(tkTo);
    const ValuePtr last = expressions_.ReadExpression();
    // The end is compared with the counter on each pass, as an expression in the script would be.
    // A call without a result is reported as such when its code is written.
    const Operator test = upwards ? Operator::LessEqual : Operator::GreaterEqual;
    if (last->Type && !BinaryResultType(compilation_.symbols, *control, test, *last))
        tokens_.Fail(TypeMismatch);
    tokens_.Expect(tkDo);

    values_.EmitStore(*first, *variable);
    const Temporaries temporaries(code_);
    const Operand goesOn = AllocBoolean();
    const std::uint32_t start = code_.Here();
    {
        const Temporaries operands(code_);
        const Operand counter = values_.PrepareOperand(*variable);
        code_.Emit(OpCompare, upwards ? Comparison::LessEqual : Comparison::GreaterEqual, goesOn,
                   counter, values_.PrepareOperand(*last));
    }
    const Jump toEnd = code_.EmitJumpUnless(goesOn);

    scopes_.Open(ScopeKind::Loop);
    ProcessSub(Block::OneStatement);
    const std::uint32_t step = code_.Here();
    EmitLoopStep(*variable, *last, upwards, goesOn, start);
    code_.PatchHere(toEnd);
    scopes_.CloseLoop(step);
}

// At its type's limit the counter would wrap and pass the test again, so the loop ends there.
void StatementCompiler::EmitLoopStep(const TScriptValueVar& variable, const TScriptValue& last,
                                     bool upwards, const Operand& goesOn, std::uint32_t start) {
    const IntegerRange range = RangeOf(variable.Type->BaseType);
    const std::int64_t limit = upwards ? range.highest : range.lowest;
    const ConstantValue* constant = IsInteger(last.Type) ? ConstantOf(last) : nullptr;
    const bool staysInside =
        constant && (upwards ? constant->Bits() < limit : constant->Bits() > limit);

    std::optional<Jump> atLimit;
    if (!staysInside) {
        {
            const Temporaries operands(code_);
            code_.Emit(OpCompare, Comparison::NotEqual, goesOn, values_.PrepareOperand(variable),
                       Operand::Constant({*variable.Type, limit}));
        }
        atLimit = code_.EmitJumpUnless(goesOn);
    }
    {
        const Temporaries operands(code_);
        code_.Emit(upwards ? OpIncrement : OpDecrement, values_.PrepareOperand(variable));
    }
    code_.Patch(code_.EmitJump(), start);
    if (atLimit)
        code_.PatchHere(*atLimit);
}

void StatementCompiler::ProcessWith() {
    BeginStatement();
    const Temporaries temporaries(code_);
    std::vector<WithEntry>& withList = expressions_.Designators().WithList();
    const std::size_t outerEntries = withList.size();
    do {
        const ValuePtr record = expressions_.Designators().ReadDesignator(DesignatorMode::Value);
        if (!Is(record->Type, BaseType::Record))
            tokens_.Fail(ClassTypeExpected);
        withList.push_back({code_.Depth(), record->Type->As<TScriptRecordType>()});
        if (const auto* variable = record->As<TScriptValueVar>()) {
            values_.Reference(*variable);
        } else {
            values_.Evaluate(*record, record->Type);
        }
    } while (tokens_.Accept(tkComma));
    tokens_.Expect(tkDo);

    ProcessScope(ScopeKind::Plain, Block::OneStatement);
    withList.resize(outerEntries);
}

void StatementCompiler::ProcessTry() {
    tokens_.Next();
    const Jump frame = code_.EmitTryFrame();
    ProcessScope(ScopeKind::TryPart, Block::Try);
    code_.Emit(OpPopExceptionHandler, TryPart::Body);

    const bool finallyFirst = tokens_.Accept(tkFinally);
    if (finallyFirst)
        ProcessTryPart(OffsetOf(frame, FrameOffset::Finally), TryPart::Finally);
    if (tokens_.Accept(tkExcept))
        ProcessTryPart(OffsetOf(frame, FrameOffset::Except), TryPart::Except);
    if (!finallyFirst && tokens_.Accept(tkFinally))
        ProcessTryPart(OffsetOf(frame, FrameOffset::SecondFinally), TryPart::SecondFinally);
    tokens_.Expect(tkEnd);
    code_.PatchHere(OffsetOf(frame, FrameOffset::End));
}

void StatementCompiler::ProcessTryPart(Jump entry, TryPart part) {
    code_.PatchHere(entry);
    ProcessScope(ScopeKind::TryPart, Block::TryEnd);
    code_.Emit(OpPopExceptionHandler, part);
}

}  // namespace quillix::script
