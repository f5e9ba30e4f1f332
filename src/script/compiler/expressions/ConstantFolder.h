#pragma once

#include <compare>

#include "script/compiler/CompilerMessage.h"
#include "script/compiler/SourcePosition.h"
#include "script/compiler/expressions/Operator.h"
#include "script/compiler/symbols/ConstantValue.h"

namespace quillix::script {

class SymbolTable;

// Applies operators to constants. A result has the type of the left operand and wraps within it,
// unless that type would cut the right operand: then it is one that holds both. What cannot be
// folded raises CompileFailure at the given position.
class ConstantFolder {
public:
    ConstantFolder(SymbolTable& symbols, const SourcePosition& position)
        : symbols_(symbols), position_(position) {}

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
    std::int64_t Calculate(std::int64_t left, Operator op, std::int64_t right, bool is64Bit) const;
    ConstantValue Compared(Operator op, std::partial_ordering order) const;
    ConstantValue Boolean(bool value) const;

    template <typename T>
    T Required(std::optional<T> value) const;
    [[noreturn]] void Fail(CompilerError code = CompilerError::TypeMismatch) const;

    SymbolTable& symbols_;
    SourcePosition position_;
};

}  // namespace quillix::script
