#pragma once

#include <cstdint>
#include <vector>

#include "script/compiler/Compilation.h"
#include "script/compiler/expressions/ValueBuilder.h"
#include "script/compiler/expressions/Values.h"
#include "script/compiler/scanner/TokenReader.h"

namespace quillix::script {

class ExpressionReader;

enum class DesignatorMode : std::uint8_t {
    Value,
    LoopVariable,  // no type, routine, constant or field of a with
    Statement,     // no constant
};

// A record whose fields a with statement has made visible.
struct WithEntry {
    std::uint32_t local;  // the stack item that is the record or points at it
    TScriptRecordType* type;
};

// Resolves a name and reads what follows it: fields, indexes, arguments and members.
//
// Some assignments are calls (to a string's character, a Variant's member, a notification
// variable). For those it reads on through the assigned value and returns the whole call.
class DesignatorReader {
public:
    DesignatorReader(Compilation& compilation, TokenReader& tokens, TScriptInternalProcedure& proc,
                     ExpressionReader& expressions);

    ValuePtr ReadDesignator(DesignatorMode mode);

    // The innermost last.
    std::vector<WithEntry>& WithList() { return withList_; }

private:
    ValuePtr ReadWithField(const Identifier& name);
    ValuePtr ReadVariable(const Identifier& name);
    ValuePtr UseVariable(VariableKind kind, std::uint32_t number, TScriptType* type,
                         bool isReference);
    ValuePtr ReadNotificationVariant(const TScriptVar& variable);
    ValuePtr ReadTypeName(TScriptType& type);

    ValuePtr ReadSelectors(ValuePtr value);
    ValuePtr ReadField(ValuePtr record);
    ValuePtr ReadElement(ValuePtr array);
    TScriptSubItem ElementAt(ValuePtr index, std::int64_t lowBound) const;
    ValuePtr ReadCharacter(ValuePtr text);
    ValuePtr ReadIndex();
    ValuePtr ReadMethodCall(ValuePtr self);
    ValuePtr ReadDispatchCall(ValuePtr self);
    ValuePtr ReadProcVarCall(ValuePtr procValue);
    ValueList ReadArguments(Token open = Token::tkOpenRound);

    Compilation& compilation_;
    SymbolTable& symbols_;
    TokenReader& tokens_;
    TScriptInternalProcedure& proc_;
    ExpressionReader& expressions_;
    ValueBuilder build_;
    std::vector<WithEntry> withList_;
};

}  // namespace quillix::script
