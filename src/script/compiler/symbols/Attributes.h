#pragma once

#include <functional>
#include <vector>

#include "script/compiler/symbols/ConstantValue.h"
#include "script/compiler/symbols/Symbol.h"

namespace quillix::script {

class TScriptCompiler;
struct TScriptAttribute;
struct TScriptProcedure;

struct TScriptAttributeField {
    TScriptType* FieldType = nullptr;
    bool Hidden = false;  // takes no argument and holds zero
};

// What a script may write in square brackets before a type or a routine.
struct TScriptAttributeType : Symbol {
    std::vector<TScriptAttributeField> Fields;
    std::function<void(TScriptCompiler&, TScriptType&, TScriptAttribute&)> OnApplyToType;
    // False fails the compile.
    std::function<bool(TScriptCompiler&, TScriptProcedure&, TScriptAttribute&)> OnApplyToProc;
};

struct TScriptAttribute {
    const TScriptAttributeType* AType = nullptr;
    std::vector<ConstantValue> Values;
};

using TScriptAttributes = std::vector<TScriptAttribute>;

}  // namespace quillix::script
