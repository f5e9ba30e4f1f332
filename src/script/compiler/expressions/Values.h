#pragma once

// An expression is read into a tree of these nodes, typed and folded, before any of its code is
// written. A node owns its children.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QByteArray>

#include "script/compiler/CompilerMessage.h"
#include "script/compiler/SourcePosition.h"
#include "script/compiler/expressions/Operator.h"
#include "script/compiler/symbols/ConstantValue.h"
#include "script/compiler/symbols/Symbols.h"

namespace quillix::script {

struct TScriptValue;
using ValuePtr = std::unique_ptr<TScriptValue>;

// Constants that could not be folded. That is reported only once the whole expression has been
// read, so that a mistake in its grammar or its types comes first.
struct FoldError {
    CompilerError Code;
    QByteArray Param;
    std::optional<SourcePosition> Position;  // none: the token after the expression
};

struct TScriptValue {
    // A chain of operators is as high as it is long, and every walk over a tree recurses.
    static constexpr int kMaxHeight = 1000;

    virtual ~TScriptValue() = default;

    template <typename T>
    T* As() {
        return dynamic_cast<T*>(this);
    }
    template <typename T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }

    // Every child passes through here, so that Height, WritesVariables and Unfolded cover it.
    ValuePtr Adopt(ValuePtr child);

    SourcePosition Position;
    TScriptType* Type = nullptr;  // none for nil, @Routine and the call of a procedure
    int Height = 1;
    bool WritesVariables = false;         // a call within it may change one
    std::unique_ptr<FoldError> Unfolded;  // the first within it
};

template <typename Node>
std::unique_ptr<Node> MakeValue(const SourcePosition& position, TScriptType* type) {
    auto node = std::make_unique<Node>();
    node->Position = position;
    node->Type = type;
    return node;
}

// A field or an element, counted from 0.
struct TScriptSubItem {
    std::uint32_t Index = 0;
    ValuePtr IndexValue;  // in the place of Index, when it is known only at run time
};

struct TScriptValueVar : TScriptValue {
    std::uint32_t Address = 0;
    bool IsReference = false;  // a var parameter or the record of a with: it may be any variable
    std::vector<TScriptSubItem> SubItems;
};

// A field of a record that is no variable, such as a function's result.
struct TScriptValueField : TScriptValue {
    ValuePtr Record;
    std::uint32_t Index = 0;
};

struct TScriptValueData : TScriptValue {
    TScriptValueData(const SourcePosition& position, const ConstantValue& value);

    ConstantValue Value;
    bool Folded = false;  // the result of an operator, not a literal or a name
};

struct TScriptUnValueOp : TScriptValue {
    UnaryOperator Op = {};
    ValuePtr Operand;
};

struct TScriptBinValueOp : TScriptValue {
    Operator Op = {};
    ValuePtr Left;
    ValuePtr Right;
};

struct TScriptValueNil : TScriptValue {};

struct TScriptValueProcPtr : TScriptValue {
    std::uint32_t ProcNo = 0;
};

// A list in square brackets. Where it goes decides whether it is a set or an array.
struct TScriptValueArray : TScriptValue {
    std::vector<ValuePtr> Items;
};

struct TScriptParameter {
    ValuePtr Argument;
    TScriptType* FormalType = nullptr;
    bool ByReference = false;
};

struct TScriptValueProc : TScriptValue {
    std::uint32_t ProcNo = 0;
    ValuePtr ProcValue;  // in the place of ProcNo, for a call through a procedural value
    std::vector<TScriptParameter> Parameters;
};

// The node's value if it is a constant.
const ConstantValue* ConstantOf(const TScriptValue& value);

// Whether both are certain to name one variable, field or element.
bool SameVariable(const TScriptValue& a, const TScriptValue& b);

}  // namespace quillix::script
