#pragma once

#include <compare>
#include <utility>

#include <QByteArray>

#include "platform/Exception.h"
#include "script/compiler/CompilerMessage.h"
#include "script/compiler/expressions/Operator.h"
#include "script/compiler/symbols/ConstantValue.h"

namespace quillix::script {

class SymbolTable;

// Why constants cannot be folded. Where that is reported is for the expression's reader to say.
struct FoldFailure : Exception {
    explicit FoldFailure(CompilerError code, QByteArray param = {})
        : Exception(QStringLiteral("The constants cannot be folded")),
          Code(code),
          Param(std::move(param)) {}

    CompilerError Code;
    QByteArray Param;
};

// Applies operators to constants. A result has the type of the left operand and wraps within it,
// unless that type would cut the right operand: then it is one that holds both. What cannot be
// folded raises FoldFailure.
class ConstantFolder {
public:
    explicit ConstantFolder(SymbolTable& symbols) : symbols_(symbols) {}

    ConstantValue PreCalc(const ConstantValue& left, Operator op, const ConstantValue& right) const;
    ConstantValue Not(const ConstantValue& operand) const;
    ConstantValue Negate(const ConstantValue& operand) const;
    ConstantValue Convert(const ConstantValue& operand, TScriptType& type) const;

private:
    ConstantValue FoldIntegers(const ConstantValue& left, Operator op,
                               const ConstantValue& right) const;
    ConstantValue FoldEnums(const ConstantValue& left, Operator op,
                            const ConstantValue& right) const;
    ConstantValue FoldReals(const ConstantValue& left, Operator op,
                            const ConstantValue& right) const;
    ConstantValue FoldTexts(const ConstantValue& left, Operator op,
                            const ConstantValue& right) const;
    ConstantValue FoldSets(const ConstantValue& left, Operator op,
                           const ConstantValue& right) const;
    ConstantValue Compared(Operator op, std::partial_ordering order) const;
    ConstantValue Boolean(bool value) const;

    SymbolTable& symbols_;
};

}  // namespace quillix::script
