#include "script/compiler/expressions/ValueBuilder.h"

#include <algorithm>
#include <array>
#include <utility>

#include "script/compiler/CompileFailure.h"
#include "script/compiler/declarations/StandardDeclarations.h"
#include "script/compiler/expressions/ConstantFolder.h"
#include "script/compiler/expressions/OperatorTypes.h"

namespace quillix::script {
namespace {

using enum BaseType;
using enum CompilerError;

struct WideForm {
    const char* narrow;
    const char* wide;
    std::size_t textArgument;  // the text in which positions are counted
};

constexpr auto kWideForms = std::to_array<WideForm>({
    {"LENGTH", kWideLengthProc, 0},
    {"COPY", kWideCopyProc, 0},
    {"POS", kWidePosProc, 1},
});

// These give their first argument back as a string, with every character whole.
constexpr auto kTextKeepers = std::to_array<const char*>(
    {"TRIM", "UPPERCASE", "LOWERCASE", "ANSIUPPERCASE", "ANSILOWERCASE", "PADL", "PADR", "PADZ"});

// Wide text, also where it is a string only for having gone through one of those routines.
bool CountsCharacters(const SymbolTable& symbols, const TScriptValue& text) {
    if (IsWideText(text.Type) || IsVariant(text.Type))
        return true;
    if (const auto* joined = text.As<TScriptBinValueOp>()) {
        return CountsCharacters(symbols, *joined->Left) ||
               CountsCharacters(symbols, *joined->Right);
    }
    const auto* call = text.As<TScriptValueProc>();
    const auto isCalled = [&](const char* name) {
        return symbols.IsStandardProc(call->ProcNo, name);
    };
    return call && !call->ProcValue && std::ranges::any_of(kTextKeepers, isCalled) &&
           CountsCharacters(symbols, *call->Parameters.front().Argument);
}

// The constant that `fold` makes in the place of the node; else the node, marked with the reason.
template <typename Fold>
ValuePtr Folded(ValuePtr node, SymbolTable& symbols, Fold fold) {
    try {
        const ConstantValue value = fold(ConstantFolder(symbols));
        symbols.UseType(&value.Type());
        auto constant = std::make_unique<TScriptValueData>(node->Position, value);
        constant->Folded = true;
        return constant;
    } catch (const FoldFailure& failure) {
        node->Unfolded = std::make_unique<FoldError>(FoldError{failure.Code, failure.Param, {}});
        if (failure.Code == TypeMismatch && node->As<TScriptBinValueOp>())
            node->Unfolded->Position = node->Position;
        return node;
    }
}

const ConstantValue* WrittenConstant(const TScriptValue& value) {
    const auto* data = value.As<TScriptValueData>();
    return data && !data->Folded ? &data->Value : nullptr;
}

}  // namespace

ValuePtr ValueBuilder::Constant(const ConstantValue& value) const {
    symbols_.UseType(&value.Type());
    return std::make_unique<TScriptValueData>(tokens_.Position(), value);
}

ValuePtr ValueBuilder::Ordinal(BaseType code, std::int64_t value) const {
    return Constant({symbols_.FindBaseType(code), value});
}

ValuePtr ValueBuilder::Text(const QByteArray& text) const {
    ConstantValue value(symbols_.FindBaseType(String));
    value.SetString(text);
    return Constant(value);
}

ValuePtr ValueBuilder::List(ValueList items, const SourcePosition& position) const {
    TScriptType* type = symbols_.UseType(symbols_.Types.First(kVariantArrayType));
    auto list = MakeValue<TScriptValueArray>(position, type);
    for (ValuePtr& item : items)
        list->Items.push_back(list->Adopt(std::move(item)));
    return list;
}

ValuePtr ValueBuilder::Binary(ValuePtr left, Operator op, ValuePtr right) const {
    TScriptType* type = BinaryResultType(symbols_, *left, op, *right);
    if (!type)
        tokens_.Fail(TypeMismatch);
    if ((op == Operator::And || op == Operator::Or) && symbols_.IsBooleanType(type))
        WarnOfConstantOperand(*left, op, *right);
    if (op == Operator::IntegerDivide && !IsInteger(type) &&
        !(ConstantOf(*left) && ConstantOf(*right)))
        return WholeQuotient(std::move(left), std::move(right), *type);
    return Operation(std::move(left), op, std::move(right), *type);
}

ValuePtr ValueBuilder::Step(ValuePtr operand, Operator op) const {
    TScriptType& type = *operand->Type;
    return Operation(std::move(operand), op, Ordinal(LongInt, 1), type);
}

ValuePtr ValueBuilder::Operation(ValuePtr left, Operator op, ValuePtr right,
                                 TScriptType& type) const {
    const ConstantValue* a = ConstantOf(*left);
    const ConstantValue* b = ConstantOf(*right);
    auto node = MakeValue<TScriptBinValueOp>(tokens_.Position(), &type);
    node->Op = op;
    node->Left = node->Adopt(std::move(left));
    node->Right = node->Adopt(std::move(right));
    if (!a || !b)
        return node;
    return Folded(std::move(node), symbols_,
                  [&](const ConstantFolder& folder) { return folder.PreCalc(*a, op, *b); });
}

// The bytecode has one division, which keeps a fraction for reals and for Variants that hold one.
ValuePtr ValueBuilder::WholeQuotient(ValuePtr left, ValuePtr right, TScriptType& type) const {
    if (IsVariant(&type) && !IsReal(left->Type)) {
        if (IsVariant(left->Type)) {  // a bitwise operator makes it hold an integer
            left = Operation(std::move(left), Operator::Or, Ordinal(LongInt, 0), type);
        }
        return Operation(std::move(left), Operator::IntegerDivide, std::move(right), type);
    }
    TScriptType& extended = symbols_.FindBaseType(Extended);
    ValuePtr quotient = Operation(std::move(left), Operator::Divide, std::move(right), extended);
    ValuePtr whole = StandardCall("INT", MakeList(std::move(quotient)));
    return Convert(std::move(whole), type);
}

void ValueBuilder::WarnOfConstantOperand(const TScriptValue& left, Operator op,
                                         const TScriptValue& right) const {
    const ConstantValue* first = WrittenConstant(left);
    const ConstantValue* constant = first ? first : WrittenConstant(right);
    if (!constant)
        return;
    const bool truth = constant->Bits() != 0;
    QByteArray param = truth ? "True" : "False";
    CompilerWarning code = CompilerWarning::AlwaysEvaluatesTo;
    if (truth == (op == Operator::And)) {
        const QByteArray word = op == Operator::And ? "and" : "or";
        param = '"' + (first ? param + ' ' + word : word + ' ' + param) + '"';
        code = CompilerWarning::NotNeeded;
    }
    compilation_.messages.push_back({code, param, {}, left.Position});
}

// Whether a variable's value suits the operator is found at run time.
ValuePtr ValueBuilder::Unary(UnaryOperator op, ValuePtr operand) const {
    if (!operand->Type)
        tokens_.Fail(TypeMismatch);
    TScriptType& type = UnaryResultType(symbols_, op, *operand->Type);
    return Operation(op, std::move(operand), type);
}

ValuePtr ValueBuilder::Convert(ValuePtr operand, TScriptType& type) const {
    return Operation(UnaryOperator::Convert, std::move(operand), *symbols_.UseType(&type));
}

ValuePtr ValueBuilder::Operation(UnaryOperator op, ValuePtr operand, TScriptType& type) const {
    const ConstantValue* constant = ConstantOf(*operand);
    auto node = MakeValue<TScriptUnValueOp>(tokens_.Position(), &type);
    node->Op = op;
    node->Operand = node->Adopt(std::move(operand));
    if (!constant)
        return node;
    if (op != UnaryOperator::Convert)
        node->Position = node->Operand->Position;
    return Folded(std::move(node), symbols_, [&](const ConstantFolder& folder) {
        switch (op) {
        case UnaryOperator::Not: return folder.Not(*constant);
        case UnaryOperator::Negate: return folder.Negate(*constant);
        default: return folder.Convert(*constant, type);
        }
    });
}

ValuePtr ValueBuilder::Call(std::uint32_t procNo, ValueList arguments) const {
    procNo = WideFormOf(procNo, arguments);
    TScriptProcedure& proc = symbols_.Procs[procNo];
    std::unique_ptr<TScriptValueProc> call = BindArguments(proc.Decl, std::move(arguments));
    call->ProcNo = procNo;

    // A routine that the host has declared reaches no variable but through its parameters.
    const auto* external = dynamic_cast<const TScriptExternalProcedure*>(&proc);
    const bool writes = !external || !external->RegProc->ExportName ||
                        std::ranges::any_of(call->Parameters, &TScriptParameter::ByReference);
    if (writes && !symbols_.IsStandardProc(procNo, "STRGET"))
        call->WritesVariables = true;
    return call;
}

ValuePtr ValueBuilder::StandardCall(const QByteArray& name, ValueList arguments) const {
    return Call(symbols_.StandardProc(name), std::move(arguments));
}

ValuePtr ValueBuilder::MethodCall(ValuePtr self, TScriptInterfaceMethod& method,
                                  ValueList arguments) const {
    ValuePtr call = Call(symbols_.MethodProc(method), std::move(arguments));
    std::vector<TScriptParameter>& parameters = call->As<TScriptValueProc>()->Parameters;
    TScriptType* selfType = self->Type;
    parameters.insert(parameters.begin(), {call->Adopt(std::move(self)), selfType, false});
    return call;
}

ValuePtr ValueBuilder::ProcValueCall(ValuePtr procValue, ValueList arguments) const {
    std::unique_ptr<TScriptValueProc> call =
        BindArguments(procValue->Type->As<TScriptProceduralType>()->ProcDef, std::move(arguments));
    call->ProcValue = call->Adopt(std::move(procValue));
    call->WritesVariables = true;
    return call;
}

// Narrowing a name would make these count bytes, and Copy split characters.
std::uint32_t ValueBuilder::WideFormOf(std::uint32_t procNo, const ValueList& arguments) const {
    for (const WideForm& form : kWideForms) {
        if (symbols_.IsStandardProc(procNo, form.narrow) && form.textArgument < arguments.size()) {
            const TScriptValue& text = *arguments[form.textArgument];
            return CountsCharacters(symbols_, text) ? symbols_.StandardProc(form.wide) : procNo;
        }
    }
    return procNo;
}

// An argument by value is checked when its code is written, like any other store.
std::unique_ptr<TScriptValueProc> ValueBuilder::BindArguments(TScriptParametersDecl& decl,
                                                              ValueList arguments) const {
    symbols_.UseTypesOfDecl(decl);
    auto call = MakeValue<TScriptValueProc>(tokens_.Position(), decl.Result);
    for (std::size_t i = 0; i < std::min(decl.Params.size(), arguments.size()); ++i) {
        const TScriptParameterDecl& param = decl.Params[i];
        TScriptType* formal = param.aType ? param.aType : arguments[i]->Type;
        if (param.ByReference())
            formal = ReferenceType(*arguments[i], formal);
        call->Parameters.push_back(
            {call->Adopt(std::move(arguments[i])), formal, param.ByReference()});
    }
    if (arguments.size() != decl.Params.size())
        tokens_.Fail(InvalidNumberOfParameters);
    return call;
}

TScriptType* ValueBuilder::ReferenceType(const TScriptValue& argument, TScriptType* formal) const {
    if (!argument.As<TScriptValueVar>())
        throw CompileFailure(argument.Position, VariableExpected);
    TScriptType* actual = argument.Type;
    if (formal == actual)
        return actual;
    const auto* wanted = formal->As<TScriptArrayType>();
    const auto* given = actual->As<TScriptArrayType>();
    if (!wanted || !given || (wanted->ArrayTypeNo && wanted->ArrayTypeNo != given->ArrayTypeNo))
        tokens_.Fail(TypeMismatch);
    // Equal elements are enough only where the length is not part of the type.
    if (!Is(formal, Array) || !Is(actual, Array))
        throw CompileFailure(argument.Position, TypeMismatch);
    return actual;
}

}  // namespace quillix::script
