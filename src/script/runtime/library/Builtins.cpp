#include "script/runtime/library/Builtins.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/Conversions.h"
#include "script/common/ScriptUtils.h"
#include "script/runtime/ScriptExec.h"
#include "script/runtime/machine/Interpreter.h"
#include "script/runtime/values/Arithmetic.h"

namespace quillix::script {
namespace {

long double Sqrt(long double number) {
    if (number < 0)
        RaiseError(ErrorCode::MathError);
    return std::sqrt(number);
}

void RegisterNumbers(TScriptExec& exec) {
    exec.RegisterHostFunction("IntToStr", ScriptIntToStr);
    exec.RegisterHostFunction("Int64ToStr", [](qint64 n) { return QByteArray::number(n); });
    exec.AddHostFunction("FloatToStr",
                         WithWork(BindHostRoutine([](long double x) { return FloatToStr(x); }),
                                  [](HostCall&) { return kNumberTextWork; }));
    exec.RegisterHostFunction("StrToInt", StrToInt, TextWork::Scan);
    exec.RegisterHostFunction("StrToIntDef", ScriptStrToIntDef, TextWork::Scan);
    exec.RegisterHostFunction("StrToInt64", StrToInt64, TextWork::Scan);
    exec.RegisterHostFunction("StrToFloat", ScriptStrToFloat, TextWork::Parse);

    exec.RegisterHostFunction("Sin", [](long double x) { return std::sin(x); });
    exec.RegisterHostFunction("Cos", [](long double x) { return std::cos(x); });
    exec.RegisterHostFunction("Sqrt", Sqrt);
    exec.RegisterHostFunction("Round", RoundToInt64);
    exec.RegisterHostFunction("Trunc", [](long double x) { return RoundToInt64(std::trunc(x)); });
    exec.RegisterHostFunction("Int", [](long double x) { return std::trunc(x); });
    exec.RegisterHostFunction("Abs", [](long double x) { return std::fabs(x); });
    exec.RegisterHostFunction("Pi", [] { return std::numbers::pi_v<long double>; });
}

void RegisterVariants(TScriptExec& exec) {
    exec.RegisterHostFunction("Unassigned", [] { return Variant{}; });
    exec.RegisterHostFunction("Null", [] { return Variant{Variant::Null{}}; });
    exec.RegisterHostFunction("VarIsEmpty", [](const Variant& v) { return v.IsEmpty(); });
    exec.RegisterHostFunction("VarIsNull", [](const Variant& v) { return v.IsNull(); });
    exec.RegisterHostFunction("VarType", [](const Variant& v) { return int(v.Type()); });

    exec.RegisterHostFunction("!NotificationVariantGet", [&exec](const QByteArray& name) {
        RequireCallable(exec.NotificationGetCallback != nullptr);
        return exec.NotificationGetCallback(name);
    });
    exec.RegisterHostFunction("!NotificationVariantSet",
                              [&exec](const QByteArray& name, const Variant& value) {
                                  RequireCallable(exec.NotificationSetCallback != nullptr);
                                  exec.NotificationSetCallback(name, value);
                              });
}

bool IsAssigned(const Value& value) {
    switch (value.Base()) {
    case BaseType::String:
    case BaseType::PChar: return !value.As<QByteArray>().isEmpty();
    case BaseType::WideString: return !value.As<QString>().isEmpty();
    case BaseType::Array: return value.PartCount() > 0;
    case BaseType::Class:
    case BaseType::Interface: return value.As<InterfacePtr>() != nullptr;
    case BaseType::ProcPtr: return value.As<ProcPointer>() != ProcPointer{};
    default: RequireCallable(value.IsInteger()); return value.As<std::int64_t>() != 0;
    }
}

Value& DynamicArray(Value& value) {
    RequireCallable(value.Base() == BaseType::Array);
    return value;
}

// The routines that take a parameter of any type.
void RegisterUntyped(TScriptExec& exec) {
    exec.AddHostFunction("!Assigned",
                         {[](HostCall& call) { SetInt(call[0], IsAssigned(call[1])); }});
    exec.AddHostFunction("SizeOf",
                         {[](HostCall& call) { SetInt64(call[0], call[1].Type().Size); }});
    exec.AddHostFunction("GetArrayLength", {[](HostCall& call) {
                             SetInt64(call[0], qint64(GetArrayLength(DynamicArray(call[1]))));
                         }});
    exec.AddHostFunction("SetArrayLength", {[](HostCall& call) {
                             SetArrayLength(DynamicArray(call[0]), GetInt64(call[1]));
                         }});
}

// procedure (Ex: TExceptionKind; Param: string)
void RaiseException(HostCall& call) {
    const auto code = static_cast<ErrorCode>(static_cast<std::uint8_t>(GetInt(call[0])));
    if (code != ErrorCode::NoError)
        RaiseError(code, ValueToAnsiString(call[1]));
    call.Machine().ForgetError();
}

void RegisterErrors(TScriptExec& exec) {
    exec.AddHostFunction("RaiseException", {RaiseException});
    exec.RegisterHostFunction("RaiseLastException", [&exec] {
        if (exec.LastError())
            throw ScriptFault(exec.LastError());
    });
    exec.RegisterHostFunction("ExceptionType", [&exec] { return int(exec.LastError().code); });
    exec.RegisterHostFunction("ExceptionParam", [&exec] { return exec.LastError().text; });
    exec.RegisterHostFunction("ExceptionProc", [&exec] { return exec.LastError().proc; });
    exec.RegisterHostFunction("ExceptionPos", [&exec] { return exec.LastError().position; });
    exec.RegisterHostFunction("ExceptionToString", [](std::uint8_t code, const QByteArray& text) {
        return ScriptErrorText(static_cast<ErrorCode>(code), text);
    });
}

}  // namespace

void RegisterBuiltins(TScriptExec& exec) {
    RegisterTextBuiltins(exec);
    RegisterNumbers(exec);
    RegisterVariants(exec);
    RegisterUntyped(exec);
    RegisterErrors(exec);
    RegisterInterfaceBuiltins(exec);
}

}  // namespace quillix::script
