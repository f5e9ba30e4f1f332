#pragma once

#include "script/compiler/Compilation.h"
#include "script/compiler/expressions/DesignatorReader.h"
#include "script/compiler/expressions/Operator.h"
#include "script/compiler/expressions/ValueBuilder.h"
#include "script/compiler/expressions/Values.h"
#include "script/compiler/scanner/TokenReader.h"

namespace quillix::script {

// Reads the expressions of one routine's body into typed, folded trees.
class ExpressionReader {
public:
    ExpressionReader(Compilation& compilation, TokenReader& tokens, TScriptInternalProcedure& proc);

    ValuePtr ReadExpression();
    // Reads values between commas, from after an opening bracket to after the closing one.
    ValueList ReadList(Token close, CompilerError missingComma);

    DesignatorReader& Designators() { return designators_; }

private:
    // `signScope` is what a leading sign applies to.
    ValuePtr ReadLevel(Precedence level, Precedence signScope = Precedence::Term);
    ValuePtr ReadFactor(Precedence signScope);
    ValuePtr ReadSetConstructor();
    ValuePtr ReadProcAddress();
    ValuePtr ReadChr();
    ValuePtr ReadOrd();
    ValuePtr ReadName();
    ValuePtr ReadSuccOrPred(Operator op);
    ValuePtr ReadAssigned();
    // Reads from the function's name up to its closing bracket.
    ValuePtr ReadSoleArgument();
    // Passes the closing bracket.
    ValuePtr Closed(ValuePtr value);

    SymbolTable& symbols_;
    TokenReader& tokens_;
    ValueBuilder build_;
    DesignatorReader designators_;
};

}  // namespace quillix::script
