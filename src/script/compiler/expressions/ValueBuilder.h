#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>

#include "script/compiler/Compilation.h"
#include "script/compiler/expressions/Values.h"
#include "script/compiler/scanner/TokenReader.h"

namespace quillix::script {

using ValueList = std::vector<ValuePtr>;

template <typename... Values>
ValueList MakeList(Values... values) {
    ValueList list;
    (list.push_back(std::move(values)), ...);
    return list;
}

// Makes the nodes of a tree at the current token: checks their types and folds what is constant.
class ValueBuilder {
public:
    ValueBuilder(Compilation& compilation, const TokenReader& tokens)
        : compilation_(compilation), symbols_(compilation.symbols), tokens_(tokens) {}

    ValuePtr Constant(const ConstantValue& value) const;
    ValuePtr Ordinal(BaseType code, std::int64_t value) const;
    ValuePtr Text(const QByteArray& text) const;
    ValuePtr List(ValueList items, const SourcePosition& position) const;

    ValuePtr Binary(ValuePtr left, Operator op, ValuePtr right) const;
    // Succ and Pred, which keep the operand's type.
    ValuePtr Step(ValuePtr operand, Operator op) const;
    ValuePtr Unary(UnaryOperator op, ValuePtr operand) const;
    ValuePtr Convert(ValuePtr operand, TScriptType& type) const;

    ValuePtr Call(std::uint32_t procNo, ValueList arguments) const;
    ValuePtr StandardCall(const QByteArray& name, ValueList arguments) const;
    ValuePtr MethodCall(ValuePtr self, TScriptInterfaceMethod& method, ValueList arguments) const;
    ValuePtr ProcValueCall(ValuePtr procValue, ValueList arguments) const;

private:
    ValuePtr Operation(ValuePtr left, Operator op, ValuePtr right, TScriptType& type) const;
    ValuePtr Operation(UnaryOperator op, ValuePtr operand, TScriptType& type) const;
    ValuePtr WholeQuotient(ValuePtr left, ValuePtr right, TScriptType& type) const;
    void WarnOfConstantOperand(const TScriptValue& left, Operator op,
                               const TScriptValue& right) const;
    std::uint32_t WideFormOf(std::uint32_t procNo, const ValueList& arguments) const;
    std::unique_ptr<TScriptValueProc> BindArguments(TScriptParametersDecl& decl,
                                                    ValueList arguments) const;
    TScriptType* ReferenceType(const TScriptValue& argument, TScriptType* formal) const;

    Compilation& compilation_;
    SymbolTable& symbols_;
    const TokenReader& tokens_;
};

}  // namespace quillix::script
