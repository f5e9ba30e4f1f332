#include "script/compiler/declarations/ConstantReader.h"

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

    // A sign covers a term at the start of one, else a factor, as in any expression.
    ConstantValue ReadLevel(Precedence level, Precedence signScope = Precedence::Term) {
        if (level == Precedence::Factor) {
            return ReadFactor(signScope);
        }
        ConstantValue value = ReadLevel(Tighter(level));
        while (const std::optional<Operator> op = BinaryOperator(tokens_.Kind(), level)) {
            if (op == Operator::As || op == Operator::Is || op == Operator::In) {
                break;
            }
            tokens_.Next();
            const ConstantValue right = ReadLevel(Tighter(level), Precedence::Factor);
            value = Folder().PreCalc(value, *op, right);
        }
        return value;
    }

private:
    ConstantValue ReadFactor(Precedence signScope) {
        const TokenReader::Nesting nesting(tokens_);
        if (const std::optional<ConstantValue> literal = ReadLiteral(tokens_, symbols_)) {
            return *literal;
        }
        if (tokens_.Accept(tkOpenRound)) {
            ConstantValue value = ReadLevel(Precedence::Relation);
            tokens_.Expect(tkCloseRound);
            return value;
        }
        if (tokens_.Accept(tkMinus)) {
            const ConstantValue operand = ReadInteger(signScope);
            return Folder().Negate(operand);
        }
        if (tokens_.Accept(tkNot)) {
            const ConstantValue operand = ReadInteger(Precedence::Factor);
            return Folder().Not(operand);
        }
        return ReadName();
    }

    ConstantValue ReadInteger(Precedence level) {
        ConstantValue value = ReadLevel(level, level);
        if (!IsInteger(&value.Type())) {
            tokens_.Fail(TypeMismatch);
        }
        return value;
    }

    ConstantValue ReadName() {
        if (!tokens_.At(tkIdentifier)) {
            tokens_.Fail(SyntaxError);
        }
        const TScriptConstant* constant = symbols_.Constants.Last(tokens_.Text());
        if (!constant) {
            tokens_.Fail(UnknownIdentifier, tokens_.WrittenText());
        }
        tokens_.Next();
        const QByteArray text = constant->Value.GetString().value_or(QByteArray());
        if (text.size() == 1) {
            return {symbols_.FindBaseType(BaseType::Char), text.front()};
        }
        return constant->Value;
    }

    ConstantFolder Folder() const { return {symbols_, tokens_.Position()}; }

    TokenReader& tokens_;
    SymbolTable& symbols_;
};

}  // namespace

ConstantValue ReadConstant(TokenReader& tokens, SymbolTable& symbols) {
    return ConstantReader(tokens, symbols).ReadLevel(Precedence::Relation);
}

TScriptAttributes ReadAttributes(TokenReader& tokens, SymbolTable& symbols) {
    if (!tokens.Accept(tkOpenBlock)) {
        return {};
    }
    const Identifier name = tokens.RequireIdentifier();
    TScriptAttribute attribute = {symbols.AttributeTypes.Last(name.name), {}};
    if (!attribute.AType) {
        tokens.Fail(UnknownIdentifier, name.written);
    }
    tokens.Next();
    tokens.Expect(tkOpenRound);

    bool isFirst = true;
    for (const TScriptAttributeField& field : attribute.AType->Fields) {
        ConstantValue value(*GetTypeCopyLink(field.FieldType));
        if (!field.Hidden) {
            if (!std::exchange(isFirst, false)) {
                tokens.Expect(tkComma);
            }
            const ConstantValue argument = ReadConstant(tokens, symbols);
            if (!IsCompatibleType(&value.Type(), &argument.Type(), false)) {
                tokens.Fail(TypeMismatch);
            }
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
