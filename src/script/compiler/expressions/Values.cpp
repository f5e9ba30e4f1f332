#include "script/compiler/expressions/Values.h"

#include <algorithm>
#include <utility>

#include "script/compiler/CompileFailure.h"

namespace quillix::script {

ValuePtr TScriptValue::Adopt(ValuePtr child) {
    if (child->Height >= kMaxHeight)
        throw CompileFailure(Position, CompilerError::Custom, kNestedTooDeeply);
    Height = std::max(Height, child->Height + 1);
    WritesVariables = WritesVariables || child->WritesVariables;
    if (!Unfolded)
        Unfolded = std::move(child->Unfolded);
    return child;
}

TScriptValueData::TScriptValueData(const SourcePosition& position, const ConstantValue& value)
    : Value(value) {
    Position = position;
    Type = &value.Type();
}

const ConstantValue* ConstantOf(const TScriptValue& value) {
    const auto* data = value.As<TScriptValueData>();
    return data ? &data->Value : nullptr;
}

bool SameVariable(const TScriptValue& a, const TScriptValue& b) {
    const auto* first = a.As<TScriptValueVar>();
    const auto* second = b.As<TScriptValueVar>();
    return first && second && first->Address == second->Address &&
           std::ranges::equal(first->SubItems, second->SubItems, [](const auto& x, const auto& y) {
               return !x.IndexValue && !y.IndexValue && x.Index == y.Index;
           });
}

}  // namespace quillix::script
