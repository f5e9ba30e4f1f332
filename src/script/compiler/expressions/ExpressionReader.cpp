#include "script/compiler/expressions/ExpressionReader.h"

#include <utility>

#include "script/compiler/CompileFailure.h"
#include "script/compiler/declarations/StandardDeclarations.h"
#include "script/compiler/expressions/Literals.h"

namespace quillix::script {

using enum Token;
using enum BaseType;
using enum CompilerError;

ExpressionReader::ExpressionReader(Compilation& compilation, TokenReader& tokens,
                                   TScriptInternalProcedure& proc)
    : symbols_(compilation.symbols),
      tokens_(tokens),
      build_(compilation, tokens),
      designators_(compilation, tokens, proc, *this) {}

ValuePtr ExpressionReader::ReadExpression() {
    ValuePtr value = ReadLevel(Precedence::Relation);
    if (const FoldError* error = value->Unfolded.get()) {
        throw CompileFailure(error->Position.value_or(tokens_.Position()), error->Code,
                             error->Param);
    }
    return value;
}

ValueList ExpressionReader::ReadList(Token close, CompilerError missingComma) {
    ValueList values;
    while (!tokens_.Accept(close)) {
        if (!values.empty() && !tokens_.Accept(tkComma))
            tokens_.Fail(missingComma);
        values.push_back(ReadExpression());
    }
    return values;
}

// A sign at the start of a term covers the term: -a * b is -(a * b). Further on it covers one
// factor, so that 8 div -2 * 2 is still read from the left.
ValuePtr ExpressionReader::ReadLevel(Precedence level, Precedence signScope) {
    if (level == Precedence::Factor)
        return ReadFactor(signScope);
    const Precedence inner = Tighter(level);
    ValuePtr left = ReadLevel(inner);
    while (const std::optional<Operator> op = BinaryOperator(tokens_.Kind(), level)) {
        tokens_.Next();
        ValuePtr right = ReadLevel(inner, Precedence::Factor);
        left = build_.Binary(std::move(left), *op, std::move(right));
    }
    return left;
}

ValuePtr ExpressionReader::ReadFactor(Precedence signScope) {
    const TokenReader::Nesting nesting(tokens_);
    const SourcePosition position = tokens_.Position();
    if (const std::optional<ConstantValue> literal = ReadLiteral(tokens_, symbols_))
        return std::make_unique<TScriptValueData>(position, *literal);
    if (tokens_.Accept(tkOpenRound))
        return Closed(ReadLevel(Precedence::Relation));
    if (tokens_.Accept(tkPlus))
        return ReadLevel(signScope, signScope);
    if (tokens_.Accept(tkMinus))
        return build_.Unary(UnaryOperator::Negate, ReadLevel(signScope, signScope));
    if (tokens_.Accept(tkNot))
        return build_.Unary(UnaryOperator::Not, ReadFactor(Precedence::Factor));
    switch (tokens_.Kind()) {
    case tkNil: tokens_.Next(); return MakeValue<TScriptValueNil>(position, nullptr);
    case tkOpenBlock: return ReadSetConstructor();
    case tkAddressOf: return ReadProcAddress();
    case tkChr: return ReadChr();
    case tkOrd: return ReadOrd();
    case tkIdentifier: return ReadName();
    default: tokens_.Fail(SyntaxError);
    }
}

ValuePtr ExpressionReader::ReadSetConstructor() {
    tokens_.Next();
    const SourcePosition position = tokens_.Position();
    return build_.List(ReadList(tkCloseBlock, CloseBlockExpected), position);
}

ValuePtr ExpressionReader::ReadProcAddress() {
    tokens_.Next();
    const Identifier name = tokens_.RequireIdentifier();
    const auto* proc =
        dynamic_cast<const TScriptInternalProcedure*>(symbols_.Procs.Last(name.name));
    if (!proc)
        tokens_.Fail(UnknownIdentifier, name.written);
    auto address = MakeValue<TScriptValueProcPtr>(name.position, nullptr);
    address->ProcNo = proc->ProcNo;
    tokens_.Next();
    return address;
}

ValuePtr ExpressionReader::ReadChr() {
    ValuePtr code = ReadSoleArgument();
    tokens_.Require(tkCloseRound);
    if (!IsInteger(code->Type))
        tokens_.Fail(TypeMismatch);
    return Closed(build_.Convert(std::move(code), symbols_.FindBaseType(Char)));
}

ValuePtr ExpressionReader::ReadOrd() {
    ValuePtr operand = ReadSoleArgument();
    tokens_.Require(tkCloseRound);
    if (!IsInteger(operand->Type) && !Is(operand->Type, Char, WideChar, Enum))
        tokens_.Fail(TypeMismatch);
    if (const ConstantValue* constant = ConstantOf(*operand))
        return Closed(build_.Ordinal(LongWord, constant->Bits()));
    return Closed(build_.Convert(std::move(operand), symbols_.FindBaseType(LongWord)));
}

ValuePtr ExpressionReader::ReadName() {
    if (tokens_.Text() == "SUCC")
        return ReadSuccOrPred(Operator::Add);
    if (tokens_.Text() == "PRED")
        return ReadSuccOrPred(Operator::Subtract);
    if (tokens_.Text() == "ASSIGNED")
        return ReadAssigned();
    return designators_.ReadDesignator(DesignatorMode::Value);
}

ValuePtr ExpressionReader::ReadSuccOrPred(Operator op) {
    ValuePtr operand = ReadSoleArgument();
    if (!IsInteger(operand->Type) && !Is(operand->Type, Enum))
        tokens_.Fail(TypeMismatch);
    tokens_.Require(tkCloseRound);
    return Closed(build_.Step(std::move(operand), op));
}

ValuePtr ExpressionReader::ReadAssigned() {
    tokens_.Next();
    tokens_.Expect(tkOpenRound);
    ValuePtr operand = designators_.ReadDesignator(DesignatorMode::Value);
    if (!Is(operand->Type, Class, PChar, String))
        tokens_.Fail(TypeMismatch);
    return Closed(build_.StandardCall(kAssignedProc, MakeList(std::move(operand))));
}

ValuePtr ExpressionReader::ReadSoleArgument() {
    tokens_.Next();
    tokens_.Expect(tkOpenRound);
    return ReadLevel(Precedence::Relation);
}

ValuePtr ExpressionReader::Closed(ValuePtr value) {
    tokens_.Expect(tkCloseRound);
    return value;
}

}  // namespace quillix::script
