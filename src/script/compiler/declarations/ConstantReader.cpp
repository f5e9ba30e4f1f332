#include "script/compiler/declarations/ConstantReader.h"

#include <optional>
#include <utility>

#include "script/compiler/expressions/ConstantFolder.h"
#include "script/compiler/expressions/Literals.h"
#include "script/compiler/expressions/Operator.h"
#include "script/compiler/symbols/SymbolTable.h"

namespace quillix::script {
namespace {

using enum Token;
using enum CompilerError;

class ConstantReader {
public:
    ConstantReader(TokenReader& tokens, SymbolTable& symbols)
        : tokens_(tokens), symbols_(symbols) {}

    // What cannot be calculated is reported after the whole expression has been read.
    ConstantValue Read() {
        ConstantValue value = ReadLevel(Precedence::Relation);
        if (failure_)
            tokens_.Fail(failure_->Code, failure_->Param);
        return value;
    }

private:
    // A sign covers a term at the start of one, else a factor, as in any expression.
    ConstantValue ReadLevel(Precedence level, Precedence signScope = Precedence::Term) {
        if (level == Precedence::Factor)
            return ReadFactor(signScope);
        ConstantValue value = ReadLevel(Tighter(level));
        while (const std::optional<Operator> op = BinaryOperator(tokens_.Kind(), level)) {
            if (op == Operator::As || op == Operator::Is || op == Operator::In)
                break;
            tokens_.Next();
            const ConstantValue right = ReadLevel(Tighter(level), Precedence::Factor);
            Fold([&](const ConstantFolder& folder) { value = folder.PreCalc(value, *op, right); });
        }
        return value;
    }

    ConstantValue ReadFactor(Precedence signScope) {
        const TokenReader::Nesting nesting(tokens_);
        if (const std::optional<ConstantValue> literal = ReadLiteral(tokens_, symbols_))
            return *literal;
        if (tokens_.Accept(tkOpenRound)) {
            ConstantValue value = ReadLevel(Precedence::Relation);
            tokens_.Expect(tkCloseRound);
            return value;
        }
        if (tokens_.Accept(tkMinus))
            return ReadUnary(&ConstantFolder::Negate, signScope);
        if (tokens_.Accept(tkNot))
            return ReadUnary(&ConstantFolder::Not, Precedence::Factor);
        return ReadName();
    }

    ConstantValue ReadUnary(ConstantValue (ConstantFolder::*apply)(const ConstantValue&) const,
                            Precedence level) {
        ConstantValue value = ReadLevel(level, level);
        Fold([&](const ConstantFolder& folder) {
            if (!IsInteger(&value.Type()))
                throw FoldFailure(TypeMismatch);
            value = (folder.*apply)(value);
        });
        return value;
    }

    ConstantValue ReadName() {
        if (!tokens_.At(tkIdentifier))
            tokens_.Fail(SyntaxError);
        const TScriptConstant* constant = symbols_.Constants.Last(tokens_.Text());
        if (!constant)
            tokens_.Fail(UnknownIdentifier, tokens_.WrittenText());
        tokens_.Next();
        const QByteArray text = constant->Value.GetString().value_or(QByteArray());
        if (text.size() == 1)
            return {symbols_.FindBaseType(BaseType::Char), text.front()};
        return constant->Value;
    }

    template <typename Step>
    void Fold(Step step) {
        if (failure_)
            return;
        try {
            step(ConstantFolder(symbols_));
        } catch (const FoldFailure& failure) {
            failure_ = failure;
        }
    }

    TokenReader& tokens_;
    SymbolTable& symbols_;
    std::optional<FoldFailure> failure_;  // the first
};

}  // namespace

ConstantValue ReadConstant(TokenReader& tokens, SymbolTable& symbols) {
    return ConstantReader(tokens, symbols).Read();
}

TScriptAttributes ReadAttributes(TokenReader& tokens, SymbolTable& symbols) {
    if (!tokens.Accept(tkOpenBlock))
        return {};
    const Identifier name = tokens.RequireIdentifier();
    TScriptAttribute attribute = {symbols.AttributeTypes.Last(name.name), {}};
    if (!attribute.AType)
        tokens.Fail(UnknownIdentifier, name.written);
    tokens.Next();
    tokens.Expect(tkOpenRound);

    bool isFirst = true;
    for (const TScriptAttributeField& field : attribute.AType->Fields) {
        ConstantValue value(*GetTypeCopyLink(field.FieldType));
        if (!field.Hidden) {
            if (!std::exchange(isFirst, false))
                tokens.Expect(tkComma);
            const ConstantValue argument = ReadConstant(tokens, symbols);
            if (!IsCompatibleType(&value.Type(), &argument.Type(), false))
                tokens.Fail(TypeMismatch);
            value = argument;
        }
        symbols.UseType(&value.Type());
        attribute.Values.push_back(value);
    }
    tokens.Expect(tkCloseRound);
    tokens.Expect(tkCloseBlock);
    return {attribute};
}

}  // namespace quillix::script
