#include "script/compiler/expressions/DesignatorReader.h"

#include <algorithm>
#include <utility>

#include "script/compiler/declarations/StandardDeclarations.h"
#include "script/compiler/expressions/ExpressionReader.h"

namespace quillix::script {
namespace {

using enum Token;
using enum BaseType;
using enum CompilerError;

// No array is this long, so the runtime reports the index as out of range.
constexpr std::uint32_t kOutsideEveryArray = kNone;

std::uint32_t AddressOf(VariableKind kind, std::uint32_t number) {
    switch (kind) {
    case VariableKind::Parameter: return ParameterAddress(number);
    case VariableKind::Local: return LocalAddress(number);
    default: return number;
    }
}

ValuePtr SelectField(ValuePtr record, std::uint32_t number) {
    TScriptType* type = record->Type->As<TScriptRecordType>()->Fields[number].FieldType;
    if (auto* variable = record->As<TScriptValueVar>()) {
        variable->SubItems.push_back({number, nullptr});
        variable->Type = type;
        return record;
    }
    auto field = MakeValue<TScriptValueField>(record->Position, type);
    field->Record = field->Adopt(std::move(record));
    field->Index = number;
    return field;
}

}  // namespace

DesignatorReader::DesignatorReader(Compilation& compilation, TokenReader& tokens,
                                   TScriptInternalProcedure& proc, ExpressionReader& expressions)
    : compilation_(compilation),
      symbols_(compilation.symbols),
      tokens_(tokens),
      proc_(proc),
      expressions_(expressions),
      build_(compilation, tokens) {}

ValuePtr DesignatorReader::ReadDesignator(DesignatorMode mode) {
    const Identifier name = tokens_.RequireIdentifier();
    const auto pass = [&](bool allowed) {
        if (!allowed)
            tokens_.Fail(VariableExpected, name.written);
        tokens_.Next();
    };

    if (ValuePtr field = mode != DesignatorMode::LoopVariable ? ReadWithField(name) : nullptr)
        return ReadSelectors(std::move(field));
    if (ValuePtr variable = ReadVariable(name))
        return ReadSelectors(std::move(variable));
    if (TScriptType* type = symbols_.FindType(name.name)) {
        pass(mode != DesignatorMode::LoopVariable);
        return ReadSelectors(ReadTypeName(*type));
    }
    if (const std::optional<std::uint32_t> procNo = symbols_.FindProc(name.name)) {
        pass(mode != DesignatorMode::LoopVariable);
        const SourcePosition position = tokens_.Position();
        symbols_.UseTypesOfDecl(symbols_.Procs[*procNo].Decl);
        ValuePtr call = build_.Call(*procNo, ReadArguments());
        call->Position = position;
        return ReadSelectors(std::move(call));
    }
    if (const TScriptConstant* constant = symbols_.Constants.First(name.name)) {
        pass(mode == DesignatorMode::Value);
        return build_.Constant(constant->Value);
    }
    tokens_.Fail(UnknownIdentifier, name.written);
}

ValuePtr DesignatorReader::ReadWithField(const Identifier& name) {
    for (auto entry = withList_.rbegin(); entry != withList_.rend(); ++entry) {
        if (const std::optional<std::uint32_t> field = entry->type->FindRecordField(name.name)) {
            return SelectField(UseVariable(VariableKind::Local, entry->local, entry->type, true),
                               *field);
        }
    }
    return nullptr;
}

ValuePtr DesignatorReader::ReadVariable(const Identifier& name) {
    const TScriptParametersDecl& decl = proc_.Decl;
    if (name.name == kResultName) {
        if (!decl.Result)
            tokens_.Fail(UnknownIdentifier, name.name);
        proc_.ResultUsed = true;
        return UseVariable(VariableKind::Parameter, 0, decl.Result, false);
    }
    if (const auto param = std::ranges::find(decl.Params, name.name, &Symbol::Name);
        param != decl.Params.end()) {
        const auto number = static_cast<std::uint32_t>(param - decl.Params.begin());
        return UseVariable(VariableKind::Parameter, number + (decl.Result ? 1 : 0), param->aType,
                           param->ByReference());
    }
    if (const std::optional<std::uint32_t> number = proc_.ProcVars.FirstNumber(name.name)) {
        TScriptProcVar& local = proc_.ProcVars[*number];
        local.Used = true;
        return UseVariable(VariableKind::Local, *number, local.aType, false);
    }
    if (const std::optional<std::uint32_t> number = symbols_.Vars.FirstNumber(name.name)) {
        TScriptVar& global = symbols_.Vars[*number];
        global.Used = true;
        ValuePtr value =
            UseVariable(VariableKind::Global, *number, global.aType, global.SaveAsPointer);
        return Is(global.aType, NotificationVariant) ? ReadNotificationVariant(global)
                                                     : std::move(value);
    }
    return nullptr;
}

ValuePtr DesignatorReader::UseVariable(VariableKind kind, std::uint32_t number, TScriptType* type,
                                       bool isReference) {
    auto variable = MakeValue<TScriptValueVar>(tokens_.Position(), type);
    variable->Address = AddressOf(kind, number);
    variable->IsReference = isReference;
    compilation_.NoteVariable(kind, number, proc_.ProcNo, tokens_.Position().Pos);
    tokens_.Next();
    return variable;
}

ValuePtr DesignatorReader::ReadNotificationVariant(const TScriptVar& variable) {
    ValueList arguments = MakeList(build_.Text(variable.OrgName));
    if (!tokens_.Accept(tkAssignment))
        return build_.StandardCall(kNotificationGetProc, std::move(arguments));
    arguments.push_back(expressions_.ReadExpression());
    return build_.StandardCall(kNotificationSetProc, std::move(arguments));
}

ValuePtr DesignatorReader::ReadTypeName(TScriptType& type) {
    if (tokens_.At(tkPeriod))
        tokens_.Fail(ClassTypeExpected);
    if (!tokens_.Accept(tkOpenRound))
        return build_.Ordinal(TypeValue, symbols_.UseType(&type)->FinalTypeNo);

    ValuePtr operand = expressions_.ReadExpression();
    tokens_.Require(tkCloseRound);
    ValuePtr cast;
    if (Is(&type, Interface) && Is(operand->Type, Interface) && operand->Type != &type) {
        TScriptInterface& intf = *operand->Type->As<TScriptInterfaceType>()->Intf;
        ValuePtr typeNo = build_.Ordinal(LongWord, symbols_.UseType(&type)->FinalTypeNo);
        cast = build_.Call(symbols_.CastProc(intf, type),
                           MakeList(std::move(operand), std::move(typeNo)));
        cast->Type = &type;  // one import serves all targets
    } else if (IsCompatibleType(&type, operand->Type, true)) {
        cast = build_.Convert(std::move(operand), type);
    } else {
        tokens_.Fail(TypeMismatch);
    }
    tokens_.Next();
    return cast;
}

ValuePtr DesignatorReader::ReadSelectors(ValuePtr value) {
    while (true) {
        const TScriptType* type = value->Type;
        const bool member = tokens_.At(tkPeriod);
        const bool index = tokens_.At(tkOpenBlock);
        if ((member || index) && IsVariant(type)) {
            value = ReadDispatchCall(std::move(value));
        } else if (member) {
            value = Is(type, Interface) ? ReadMethodCall(std::move(value))
                                        : ReadField(std::move(value));
        } else if (index) {
            value =
                Is(type, String) ? ReadCharacter(std::move(value)) : ReadElement(std::move(value));
        } else if (tokens_.At(tkOpenRound) || tokens_.At(tkDereference)) {
            value = ReadProcVarCall(std::move(value));
        } else {
            return value;
        }
    }
}

ValuePtr DesignatorReader::ReadField(ValuePtr record) {
    tokens_.Next();
    if (!Is(record->Type, Record))
        tokens_.Fail(SemicolonExpected);
    const std::optional<std::uint32_t> number =
        record->Type->As<TScriptRecordType>()->FindRecordField(tokens_.Text());
    if (!number)
        tokens_.Fail(UnknownIdentifier, tokens_.Text());
    tokens_.Next();
    return SelectField(std::move(record), *number);
}

ValuePtr DesignatorReader::ReadElement(ValuePtr array) {
    auto* variable = array->As<TScriptValueVar>();
    if (!variable || !Is(array->Type, Array, StaticArray))
        tokens_.Fail(SemicolonExpected);
    const auto* fixed = array->Type->As<TScriptStaticArrayType>();
    TScriptSubItem element = ElementAt(ReadIndex(), fixed ? fixed->StartOffset : 0);
    if (element.IndexValue)
        element.IndexValue = variable->Adopt(std::move(element.IndexValue));
    variable->SubItems.push_back(std::move(element));
    variable->Type = array->Type->As<TScriptArrayType>()->ArrayTypeNo;
    return array;
}

TScriptSubItem DesignatorReader::ElementAt(ValuePtr index, std::int64_t lowBound) const {
    if (const ConstantValue* constant = ConstantOf(*index)) {
        std::uint32_t number = 0;
        const bool outside = __builtin_sub_overflow(constant->Bits(), lowBound, &number);
        return {outside ? kOutsideEveryArray : number, nullptr};
    }
    if (lowBound == 0)
        return {0, std::move(index)};
    const bool small = !Is(index->Type, LongWord) && RangeOf(LongInt).Holds(lowBound);
    ValuePtr offset = build_.Ordinal(small ? LongInt : Int64, lowBound);
    return {0, build_.Binary(std::move(index), Operator::Subtract, std::move(offset))};
}

ValuePtr DesignatorReader::ReadCharacter(ValuePtr text) {
    ValuePtr index = ReadIndex();
    if (!tokens_.Accept(tkAssignment)) {
        const char* reader = text->As<TScriptValueVar>() ? "STRGET" : "STRGET2";
        return build_.StandardCall(reader, MakeList(std::move(text), std::move(index)));
    }
    ValuePtr character = expressions_.ReadExpression();
    if (!Is(character->Type, Char))
        tokens_.Fail(TypeMismatch);
    return build_.StandardCall("STRSET",
                               MakeList(std::move(character), std::move(index), std::move(text)));
}

ValuePtr DesignatorReader::ReadIndex() {
    tokens_.Next();
    ValuePtr index = expressions_.ReadExpression();
    if (!IsInteger(index->Type))
        tokens_.Fail(TypeMismatch);
    tokens_.Expect(tkCloseBlock);
    return index;
}

ValuePtr DesignatorReader::ReadMethodCall(ValuePtr self) {
    tokens_.Next();
    const Identifier name = tokens_.RequireIdentifier();
    TScriptInterfaceMethod* method =
        self->Type->As<TScriptInterfaceType>()->Intf->FindMethod(name.name);
    if (!method)
        tokens_.Fail(UnknownIdentifier, name.written);
    tokens_.Next();
    return build_.MethodCall(std::move(self), *method, ReadArguments());
}

// The member is looked up at run time, in the object that the Variant holds then.
ValuePtr DesignatorReader::ReadDispatchCall(ValuePtr self) {
    QByteArray member;
    if (tokens_.Accept(tkPeriod)) {
        member = tokens_.RequireIdentifier().written;
        tokens_.Next();
    }
    ValueList arguments = ReadArguments(tokens_.At(tkOpenBlock) ? tkOpenBlock : tkOpenRound);
    const bool setsProperty = tokens_.Accept(tkAssignment);
    if (setsProperty)
        arguments.push_back(expressions_.ReadExpression());
    ValuePtr call = build_.StandardCall(
        "IDISPATCHINVOKE",
        MakeList(std::move(self), build_.Constant({*symbols_.BooleanType, setsProperty}),
                 build_.Text(member), build_.List(std::move(arguments), tokens_.Position())));
    call->WritesVariables = true;
    return call;
}

ValuePtr DesignatorReader::ReadProcVarCall(ValuePtr procValue) {
    if (!Is(procValue->Type, ProcPtr))
        tokens_.Fail(TypeMismatch);
    tokens_.Accept(tkDereference);
    return build_.ProcValueCall(std::move(procValue), ReadArguments());
}

ValueList DesignatorReader::ReadArguments(Token open) {
    if (!tokens_.Accept(open))
        return {};
    return expressions_.ReadList(open == tkOpenRound ? tkCloseRound : tkCloseBlock, CommaExpected);
}

}  // namespace quillix::script
