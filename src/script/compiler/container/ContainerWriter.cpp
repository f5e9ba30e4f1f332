#include "script/compiler/container/ContainerWriter.h"

#include <vector>

#include "script/common/Bytecode.h"
#include "script/compiler/container/ByteWriter.h"
#include "script/compiler/symbols/SymbolTable.h"

namespace quillix::script {
namespace {

void WriteAttributes(ByteWriter& out, const TScriptAttributes& attributes) {
    out.WriteLong(static_cast<std::uint32_t>(attributes.size()));
    for (const TScriptAttribute& attribute : attributes) {
        out.WriteText(attribute.AType->Name);
        out.WriteLong(static_cast<std::uint32_t>(attribute.Values.size()));
        for (const ConstantValue& value : attribute.Values)
            out.WriteVariant(value);
    }
}

void WriteGuid(ByteWriter& out, const QUuid& guid) {
    constexpr int kHalf = 16;
    out.WriteLong(guid.data1);
    out.WriteLong(guid.data2 | static_cast<std::uint32_t>(guid.data3) << kHalf);
    out.WriteData(QByteArrayView::fromArray(guid.data4));
}

void WriteTypeDetails(ByteWriter& out, const TScriptType& type) {
    if (const auto* record = type.As<TScriptRecordType>()) {
        out.WriteLong(static_cast<std::uint32_t>(record->Fields.size()));
        for (const TScriptRecordFieldTypeDef& field : record->Fields)
            out.WriteLong(field.FieldType->FinalTypeNo);
    } else if (const auto* array = type.As<TScriptArrayType>()) {
        out.WriteLong(array->ArrayTypeNo ? array->ArrayTypeNo->FinalTypeNo : kNone);
        if (const auto* fixed = type.As<TScriptStaticArrayType>())
            out.WriteLong(fixed->Length);
    } else if (const auto* set = type.As<TScriptSetType>()) {
        out.WriteLong(set->BitSize());
    } else if (const auto* procedural = type.As<TScriptProceduralType>()) {
        out.WriteText(procedural->ProcDef.GetImportDecl());
    } else if (const auto* intf = type.As<TScriptInterfaceType>()) {
        WriteGuid(out, intf->Intf ? intf->Intf->Guid : QUuid());
    } else if (type.BaseType == BaseType::Class) {
        out.WriteText(type.Name);
    }
}

void WriteType(ByteWriter& out, const TScriptType& type) {
    out.WriteByte(static_cast<std::uint8_t>(type.StoredType()) |
                  (type.ExportName ? kExportedType : 0));
    WriteTypeDetails(out, type);
    if (type.ExportName)
        out.WriteText(type.Name);
    WriteAttributes(out, type.Attributes);
}

QByteArray ExportDeclaration(const TScriptParametersDecl& decl) {
    QByteArray text = decl.Result ? QByteArray::number(decl.Result->FinalTypeNo) : "-1";
    for (const TScriptParameterDecl& param : decl.Params) {
        text += param.ByReference() ? " !" : " @";
        text += QByteArray::number(param.aType->FinalTypeNo);
    }
    return text;
}

void WriteImport(ByteWriter& out, const TScriptRegProc& proc, std::uint8_t flags) {
    constexpr qsizetype kMaxNameLength = 255;
    const bool declared = !proc.ImportDecl.isEmpty();
    const QByteArray name = proc.ExportName || !declared ? proc.Name.left(kMaxNameLength) : "";
    out.WriteByte(flags | kProcExternal | (declared ? kProcDeclared : 0));
    out.WriteByte(static_cast<std::uint8_t>(name.size()));
    out.WriteData(name);
    if (declared)
        out.WriteText(proc.ImportDecl);
}

struct Body {
    QByteArray code;
    std::uint32_t offsetField;  // where its record awaits the code's offset
};

std::vector<Body> WriteProcedures(ByteWriter& out, const SymbolTable& symbols) {
    std::vector<Body> bodies;
    for (const auto& proc : symbols.Procs) {
        const std::uint8_t flags = proc->Attributes.empty() ? 0 : kProcAttributes;
        if (const auto* external = dynamic_cast<const TScriptExternalProcedure*>(proc.get())) {
            WriteImport(out, *external->RegProc, flags);
        } else {
            QByteArray code = static_cast<const TScriptInternalProcedure&>(*proc).Data;
            if (code.isEmpty())
                ByteWriter(code).WriteByte(Opcode::OpReturn);
            out.WriteByte(flags | kProcDeclared);
            bodies.push_back({code, out.Size()});
            out.WriteLong(0);
            out.WriteLong(static_cast<std::uint32_t>(code.size()));
            out.WriteText(proc->Name);
            out.WriteText(ExportDeclaration(proc->Decl));
        }
        if (flags != 0)
            WriteAttributes(out, proc->Attributes);
    }
    return bodies;
}

void WriteVariables(ByteWriter& out, const SymbolTable& symbols) {
    std::uint32_t pointerType = 0;
    for (const auto& type : symbols.Types) {
        if (type->BaseType == BaseType::Pointer && type->Used())
            pointerType = type->FinalTypeNo;
    }
    for (const auto& variable : symbols.Vars) {
        out.WriteLong(variable->SaveAsPointer ? pointerType : variable->aType->FinalTypeNo);
        const bool exported = !variable->ExportName.isEmpty();
        out.WriteByte(exported ? kVariableExported : 0);
        if (exported)
            out.WriteText(variable->ExportName);
    }
}

}  // namespace

QByteArray WriteContainer(const SymbolTable& symbols) {
    QByteArray container;
    ByteWriter out(container);

    out.WriteLong(kMagic);
    out.WriteLong(kBuildNumber);
    out.WriteLong(static_cast<std::uint32_t>(symbols.UsedTypes().size()));
    out.WriteLong(symbols.Procs.Count());
    out.WriteLong(symbols.Vars.Count());
    out.WriteLong(symbols.Procs.FirstNumber(kMainProcName).value_or(kNone));
    out.WriteLong(0);

    for (const TScriptType* type : symbols.UsedTypes())
        WriteType(out, *type);
    const std::vector<Body> bodies = WriteProcedures(out, symbols);
    WriteVariables(out, symbols);
    for (const Body& body : bodies) {
        out.PatchLong(body.offsetField, out.Size());
        out.WriteData(body.code);
    }
    return container;
}

}  // namespace quillix::script
