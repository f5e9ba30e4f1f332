#include <memory>
#include <vector>

#include "script/runtime/ScriptExec.h"
#include "script/runtime/library/Builtins.h"
#include "script/runtime/machine/Interpreter.h"
#include "script/runtime/native/NativeCall.h"
#include "script/runtime/program/ByteReader.h"

namespace quillix::script {
namespace {

InterfacePtr& InterfaceIn(Value& value) {
    RequireCallable(value.Holds<InterfacePtr>());
    return value.As<InterfacePtr>();
}

Variant InvokeDispatch(const InterfacePtr& self, bool propertySet, const QString& name,
                       std::vector<Variant> arguments) {
    if (!self)
        throw Exception("Nil interface");
    auto* object = dynamic_cast<IDispatch*>(self.get());
    if (!object)
        RaiseError(ErrorCode::InterfaceNotSupported);
    const auto member = object->GetIDsOfNames(name);
    if (!member)
        throw Exception("Unknown method");
    for (Variant& argument : arguments) {
        if (argument.Holds<QByteArray>())
            argument = {argument.ToWideString()};
    }
    using Access = IDispatch::Access;
    return object->Invoke(*member, propertySet ? Access::Put : Access::CallOrGet, arguments);
}

HostHandler BindInterfaceMethod(const QByteArray& declaration) {
    constexpr qsizetype kFixedPart = 5;  // slot and convention
    const QByteArray rest = declaration.mid(qstrlen(kInterfaceMethodImport));
    if (!declaration.startsWith(kInterfaceMethodImport) || rest.size() <= kFixedPart)
        return {};
    ByteReader reader(rest, ErrorCode::CannotImport);
    const std::uint32_t slot = reader.U32();
    const auto convention = static_cast<CallingConvention>(reader.U8());

    return [slot, convention, signature = rest.mid(kFixedPart)](HostCall& call) {
        // This copy keeps the object alive whatever the method does to the script's variable.
        const InterfacePtr object = InterfaceIn(call[signature.front() ? 1 : 0]);
        RequireCallable(object != nullptr);
        CallNative(call, {object->Method(slot), object.get(), convention, true}, signature);
    };
}

// function (Org: interface; TypeNo: LongWord): interface. Nil stays nil.
void CastInterface(HostCall& call) {
    const InterfacePtr object = InterfaceIn(call[1]);
    const TScriptTypeRec& wanted =
        call.Machine().LoadedProgram().Type(GetUInt(call[2]), ErrorCode::InvalidType);
    const InterfacePtr offered = object ? object->QueryInterface(wanted.InterfaceId) : nullptr;
    if (object && !offered)
        RaiseError(ErrorCode::InterfaceNotSupported);
    InterfaceIn(call[0]) = offered;
}

HostHandler BindInterfaceHelper(const QByteArray& declaration) {
    if (declaration == kInterfaceCastImport)
        return CastInterface;
    if (declaration == kInterfaceNilImport) {
        return [](HostCall& call) { InterfaceIn(call[0]).reset(); };
    }
    return {};
}

}  // namespace

void RegisterInterfaceBuiltins(TScriptExec& exec) {
    exec.RegisterHostFunction("IDispatchInvoke", InvokeDispatch);
    exec.AddImportHandler("intf", BindInterfaceMethod);
    exec.AddImportHandler("class", BindInterfaceHelper);
}

}  // namespace quillix::script
