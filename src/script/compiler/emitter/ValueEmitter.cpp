#include "script/compiler/emitter/ValueEmitter.h"

#include "script/compiler/CompileFailure.h"
#include "script/compiler/declarations/StandardDeclarations.h"
#include "script/compiler/emitter/InPlace.h"
#include "script/compiler/expressions/OperatorTypes.h"

namespace quillix::script {
namespace {

using enum Opcode;
using enum BaseType;
using enum CompilerError;
using Temporaries = CodeWriter::Temporaries;

Calculation CalculationOf(Operator op) {
    return op == Operator::IntegerDivide ? Calculation::Divide : static_cast<Calculation>(op);
}

Comparison ComparisonOf(Operator op) {
    switch (op) {
    case Operator::GreaterEqual: return Comparison::GreaterEqual;
    case Operator::LessEqual: return Comparison::LessEqual;
    case Operator::Greater: return Comparison::Greater;
    case Operator::Less: return Comparison::Less;
    case Operator::NotEqual: return Comparison::NotEqual;
    case Operator::In: return Comparison::In;
    case Operator::Is: return Comparison::Is;
    default: return Comparison::Equal;
    }
}

const TScriptValueVar* WholeVariable(const TScriptValue& value) {
    const auto* variable = value.As<TScriptValueVar>();
    return variable && variable->SubItems.empty() ? variable : nullptr;
}

}  // namespace

void ValueEmitter::EmitStore(const TScriptValue& value, const TScriptValueVar& destination) {
    CheckStoreCompatible(destination.Type, value);
    if (destination.SubItems.empty()) {
        Put(value, {Locate(destination), &destination});
        return;
    }
    // The value comes first, as computing it may move the element or change its index.
    const Temporaries temporaries(code_);
    const Operand source = destination.WritesVariables ? PutInTemporary(value, *destination.Type)
                                                       : SourceFor(value, *destination.Type);
    code_.Emit(OpAssign, Locate(destination), source);
}

void ValueEmitter::EmitStore(const TScriptValue& value, const Operand& temporary) {
    CheckStoreCompatible(temporary.type, value);
    Put(value, {temporary});
}

Operand ValueEmitter::Evaluate(const TScriptValue& value, TScriptType* type) {
    CheckStoreCompatible(type, value);
    return PutInTemporary(value, *type);
}

void ValueEmitter::CheckStoreCompatible(const TScriptType* type, const TScriptValue& value) const {
    bool compatible = IsCompatibleType(type, value.Type, false);
    if (value.As<TScriptValueArray>()) {
        compatible = compatible || Is(type, Set);
    } else if (value.As<TScriptValueNil>()) {
        compatible = Is(type, Interface, ProcPtr, Class, UndefinedClass);
    } else if (const auto* address = value.As<TScriptValueProcPtr>()) {
        compatible = Is(type, ProcPtr) && type->As<TScriptProceduralType>()->ProcDef.Same(
                                              symbols_.Procs[address->ProcNo].Decl);
    }
    if (!compatible)
        tokens_.Fail(TypeMismatch);
}

void ValueEmitter::Put(const TScriptValue& value, const Target& target) {
    if (!TryPutDirectly(value, target)) {
        const Temporaries temporaries(code_);
        code_.Emit(OpAssign, target.operand, SourceFor(value, *target.operand.type));
    }
}

bool ValueEmitter::TryPutDirectly(const TScriptValue& value, const Target& target) {
    TScriptType& type = *target.operand.type;
    if (IsCalculation(value)) {
        const bool inPlace = &WorkingType(symbols_, value, type) == &type &&
                             (!target.variable || CanCalculateInPlace(value, *target.variable));
        if (inPlace)
            EmitCalculation(value, target);
        return inPlace;
    }
    if (value.Type != &type)
        return false;
    if (const auto* comparison = value.As<TScriptBinValueOp>()) {
        EmitComparison(*comparison, target.operand);
        return true;
    }
    if (const auto* cast = value.As<TScriptUnValueOp>()) {
        const Temporaries temporaries(code_);
        code_.Emit(OpAssign, target.operand, PrepareOperand(*cast->Operand, &type));
        return true;
    }
    // A function works on its Result from the start, so that must be empty and out of sight.
    if (const auto* call = value.As<TScriptValueProc>(); call && target.isEmpty) {
        EmitCallInto(*call, target.operand);
        return true;
    }
    return target.variable && SameVariable(value, *target.variable);
}

Operand ValueEmitter::PutInTemporary(const TScriptValue& value, TScriptType& type) {
    Operand temporary = code_.AllocTemp(type);
    Put(value, {temporary, nullptr, true});
    return temporary;
}

Operand ValueEmitter::SourceFor(const TScriptValue& value, TScriptType& destination) {
    if (!IsCalculation(value))
        return PrepareOperand(value, &destination);
    Operand temporary = code_.AllocTemp(WorkingType(symbols_, value, destination));
    EmitCalculation(value, {temporary, nullptr, true});
    return temporary;
}

void ValueEmitter::EmitCalculation(const TScriptValue& calculation, const Target& target) {
    if (const auto* binary = calculation.As<TScriptBinValueOp>()) {
        // The result is worked out where the left operand has been stored, so that must fit:
        // a variant array may stand beside a set, but it does not become one.
        if (binary->Left->Type)
            CheckStoreCompatible(target.operand.type, *binary->Left);
        Put(*binary->Left, target);
        const Temporaries temporaries(code_);
        code_.Emit(OpCalculate, CalculationOf(binary->Op), target.operand,
                   PrepareOperand(*binary->Right, target.operand.type));
        return;
    }
    const auto& unary = *calculation.As<TScriptUnValueOp>();
    Put(*unary.Operand, target);
    if (unary.Op == UnaryOperator::Negate) {
        code_.Emit(OpNegate, target.operand);
    } else {
        code_.Emit(symbols_.IsBooleanType(unary.Type) ? OpBooleanNot : OpIntegerNot,
                   target.operand);
    }
}

void ValueEmitter::EmitComparison(const TScriptBinValueOp& comparison, const Operand& result) {
    const Temporaries temporaries(code_);
    const Operand left = PrepareOperand(*comparison.Left, comparison.Right->Type);
    const Operand right = PrepareOperand(*comparison.Right, comparison.Left->Type);
    code_.Emit(OpCompare, ComparisonOf(comparison.Op), result, left, right);
}

void ValueEmitter::EmitCall(const TScriptValueProc& call) {
    const Temporaries temporaries(code_);
    EmitCallInto(call, call.Type ? std::optional(code_.AllocTemp(*call.Type)) : std::nullopt);
}

void ValueEmitter::EmitCallInto(const TScriptValueProc& call,
                                const std::optional<Operand>& result) {
    const Temporaries temporaries(code_);
    const Operand callee = call.ProcValue ? PrepareOperand(*call.ProcValue) : Operand();
    for (auto parameter = call.Parameters.rbegin(); parameter != call.Parameters.rend();
         ++parameter)
        PushArgument(*parameter);
    if (result)
        code_.PushReference(*result);
    if (call.ProcValue) {
        code_.Emit(OpCallVar, callee);
    } else {
        code_.Emit(OpCall, call.ProcNo);
    }
}

void ValueEmitter::PushArgument(const TScriptParameter& parameter) {
    if (parameter.ByReference) {
        Reference(*parameter.Argument->As<TScriptValueVar>());
    } else if (Is(parameter.FormalType, PChar)) {
        // The string keeps the characters alive during the call.
        Evaluate(*parameter.Argument, &symbols_.FindBaseType(String));
    } else {
        Evaluate(*parameter.Argument, parameter.FormalType);
    }
}

Operand ValueEmitter::PrepareOperand(const TScriptValue& value, TScriptType* expected) {
    if (const ConstantValue* constant = ConstantOf(value))
        return Operand::Constant(*constant);
    if (const auto* variable = value.As<TScriptValueVar>())
        return Locate(*variable);
    if (const auto* field = value.As<TScriptValueField>())
        return PutInTemporary(*field->Record, *field->Record->Type).Item(field->Index, value.Type);
    if (const auto* list = value.As<TScriptValueArray>()) {
        return Is(expected, Set) ? PrepareSet(*list, *expected->As<TScriptSetType>())
                                 : PrepareArray(*list, expected);
    }
    if (value.As<TScriptValueNil>())
        return PrepareNil(expected);
    if (const auto* address = value.As<TScriptValueProcPtr>()) {
        CheckStoreCompatible(expected, value);
        return Operand::Constant({*expected, address->ProcNo});
    }
    if (!value.Type)
        tokens_.Fail(NoResult);
    return PutInTemporary(value, *value.Type);
}

Operand ValueEmitter::Reference(const TScriptValueVar& variable) {
    Operand pointer = PointerTo(variable.Type);
    const Temporaries temporaries(code_);
    code_.Emit(OpSetPointer, pointer, Locate(variable));
    return pointer;
}

Operand ValueEmitter::Locate(const TScriptValueVar& variable) {
    Operand whole = Operand::Variable(variable.Address, variable.Type);
    if (variable.SubItems.empty())
        return whole;
    if (variable.SubItems.size() == 1) {
        const TScriptSubItem& item = variable.SubItems.front();
        if (!item.IndexValue)
            return whole.Item(item.Index, variable.Type);
        if (const TScriptValueVar* index = WholeVariable(*item.IndexValue))
            return whole.ItemAt(Locate(*index), variable.Type);
    }
    return FollowSelectors(variable);
}

// An operand takes one selector, so a pointer walks down the chain.
Operand ValueEmitter::FollowSelectors(const TScriptValueVar& variable) {
    Operand pointer = PointerTo(variable.Type);
    code_.Emit(OpSetPointer, pointer, Operand::Variable(variable.Address, nullptr));
    for (const TScriptSubItem& item : variable.SubItems) {
        if (!item.IndexValue) {
            code_.Emit(OpSetPointer, pointer, pointer.Item(item.Index, nullptr));
            continue;
        }
        const Temporaries temporaries(code_);
        const BaseType indexType = Is(item.IndexValue->Type, Int64) ? Int64 : LongWord;
        const Operand index = PutInTemporary(*item.IndexValue, symbols_.FindBaseType(indexType));
        code_.Emit(OpSetPointer, pointer, pointer.ItemAt(index, nullptr));
    }
    return pointer;
}

Operand ValueEmitter::PointerTo(TScriptType* type) {
    Operand pointer = code_.AllocTemp(symbols_.FindBaseType(Pointer));
    pointer.type = type;
    return pointer;
}

Operand ValueEmitter::PrepareNil(TScriptType* type) {
    if (!Is(type, ProcPtr, String, PChar, Interface, Class, UndefinedClass))
        tokens_.Fail(TypeMismatch);
    Operand nil = code_.AllocTemp(*type);
    if (Is(type, String, PChar)) {
        code_.Emit(OpAssign, nil, Operand::Constant(ConstantValue(*type)));
    } else if (Is(type, Interface)) {
        const Temporaries temporaries(code_);
        code_.Emit(OpSetPointer, PointerTo(type), nil);
        code_.Emit(OpCall, symbols_.NilProc(*type->As<TScriptInterfaceType>()->Intf));
    }
    return nil;
}

Operand ValueEmitter::PrepareSet(const TScriptValueArray& list, TScriptSetType& type) {
    ConstantValue set(type);
    for (const ValuePtr& item : list.Items) {
        const ConstantValue* member = ConstantOf(*item);
        if (!member || item->Type != type.SetType || !set.Include(member->Bits()))
            throw CompileFailure(item->Position, TypeMismatch);
    }
    return Operand::Constant(set);
}

Operand ValueEmitter::PrepareArray(const TScriptValueArray& list, TScriptType* type) {
    if (IsVariant(type))
        type = symbols_.UseType(symbols_.Types.First(kVariantOpenArrayType));
    const auto length = static_cast<std::uint32_t>(list.Items.size());
    const bool fits = Is(type, Array) || (Is(type, StaticArray) &&
                                          type->As<TScriptStaticArrayType>()->Length == length);
    if (!fits)
        tokens_.Fail(TypeMismatch);

    Operand array = code_.AllocTemp(*type);
    if (Is(type, Array))
        SetLength(array, length);
    TScriptType* element = type->As<TScriptArrayType>()->ArrayTypeNo;
    const Opcode store = Is(element, Pointer) ? OpSetPointerToCopy : OpAssign;
    for (std::uint32_t i = 0; i < length; ++i) {
        const TScriptValue& item = *list.Items[i];
        const Temporaries temporaries(code_);
        code_.Emit(store, array.Item(i, element),
                   PrepareOperand(item, Is(element, Pointer) ? item.Type : element));
    }
    return array;
}

void ValueEmitter::SetLength(const Operand& array, std::uint32_t length) {
    const Temporaries temporaries(code_);
    TScriptType& longInt = symbols_.FindBaseType(LongInt);
    code_.Emit(OpAssign, code_.AllocTemp(longInt), Operand::Constant({longInt, length}));
    code_.PushReference(array);
    code_.Emit(OpCall, symbols_.StandardProc("SETARRAYLENGTH"));
}

}  // namespace quillix::script
