#include "script/compiler/symbols/SymbolTable.h"

#include <utility>

#include "script/compiler/container/ByteWriter.h"

namespace quillix::script {

TScriptType& SymbolTable::AddType(const Symbol& symbol, BaseType code) {
    std::unique_ptr<TScriptType> type = TScriptType::Create(code);
    static_cast<Symbol&>(*type) = symbol;
    return Types.Add(std::move(type));
}

TScriptType& SymbolTable::AddTypeLink(const Symbol& symbol, TScriptType& target) {
    auto& link = AddType<TScriptTypeLink>(symbol, BaseType::TypeLink);
    link.LinkTypeNo = GetTypeCopyLink(&target);
    return link;
}

TScriptConstant& SymbolTable::AddConstant(const Symbol& symbol, const ConstantValue& value) {
    return Constants.Add(std::make_unique<TScriptConstant>(TScriptConstant{symbol, value}));
}

TScriptInternalProcedure& SymbolTable::NewProc(const Symbol& symbol) {
    auto proc = MakeSymbol<TScriptInternalProcedure>(symbol);
    proc->ProcNo = Procs.Count();
    return Procs.Add(std::move(proc));
}

TScriptType* SymbolTable::FindType(const QByteArray& name) const {
    return GetTypeCopyLink(Types.Last(name));
}

TScriptType& SymbolTable::FindBaseType(BaseType code) {
    for (const auto& type : Types) {
        if (type->BaseType == code)
            return *UseType(type.get());
    }
    return *UseType(&AddType({}, code));
}

bool SymbolTable::IsBooleanType(const TScriptType* type) const {
    return type && (type == BooleanType || type->Name == "LONGBOOL");
}

TScriptType* SymbolTable::UseType(TScriptType* type) {
    type = GetTypeCopyLink(type);
    if (type && !type->Used()) {
        for (TScriptType* part : type->Parts())
            UseType(part);
        type->FinalTypeNo = static_cast<std::uint32_t>(usedTypes_.size());
        usedTypes_.push_back(type);
    }
    return type;
}

void SymbolTable::UseTypesOfDecl(TScriptParametersDecl& decl) {
    decl.Result = UseType(decl.Result);
    for (TScriptParameterDecl& param : decl.Params)
        param.aType = UseType(param.aType);
}

std::optional<std::uint32_t> SymbolTable::FindProc(const QByteArray& name) {
    if (const std::optional<std::uint32_t> number = Procs.LastNumber(name))
        return number;
    if (TScriptRegProc* registered = RegProcs.Last(name))
        return Import(*registered);
    return std::nullopt;
}

std::uint32_t SymbolTable::StandardProc(const QByteArray& name) {
    return Import(*RegProcs.First(name));
}

bool SymbolTable::IsStandardProc(std::uint32_t number, const QByteArray& name) const {
    return RegProcs.First(name)->ProcNo == number;
}

std::uint32_t SymbolTable::Import(TScriptRegProc& proc) {
    if (!proc.ProcNo) {
        // A routine that the compiler calls on its own must not win its name back.
        const bool hidden = Procs.Contains(proc.Name) || RegProcs.Last(proc.Name) != &proc;
        auto external = MakeSymbol<TScriptExternalProcedure>(proc);
        if (hidden)
            external->Name.clear();
        external->Decl = proc.Decl;
        external->RegProc = &proc;
        proc.ProcNo = Procs.Count();
        Procs.Add(std::move(external));
    }
    return *proc.ProcNo;
}

std::uint32_t SymbolTable::MethodProc(TScriptInterfaceMethod& method) {
    if (!method.ProcNo) {
        QByteArray importDecl = kInterfaceMethodImport;
        ByteWriter out(importDecl);
        out.WriteLong(method.AbsoluteProcOffset());
        out.WriteByte(method.Convention);
        method.ProcNo = ImportUnnamed(method.Decl, importDecl + method.Decl.GetImportDecl());
    }
    return *method.ProcNo;
}

std::uint32_t SymbolTable::CastProc(TScriptInterface& intf, TScriptType& target) {
    if (!intf.CastProcNo) {
        TScriptParametersDecl decl;
        decl.AddParam("Org", ParameterMode::Value, intf.aType);
        decl.AddParam("TypeNo", ParameterMode::Value, &FindBaseType(BaseType::LongWord));
        decl.Result = &target;
        intf.CastProcNo = ImportUnnamed(decl, kInterfaceCastImport);
    }
    return *intf.CastProcNo;
}

std::uint32_t SymbolTable::NilProc(TScriptInterface& intf) {
    if (!intf.NilProcNo) {
        TScriptParametersDecl decl;
        decl.AddParam("VarNo", ParameterMode::Var, intf.aType);
        intf.NilProcNo = ImportUnnamed(decl, kInterfaceNilImport);
    }
    return *intf.NilProcNo;
}

std::uint32_t SymbolTable::ImportUnnamed(const TScriptParametersDecl& decl,
                                         const QByteArray& importDecl) {
    TScriptRegProc& proc = RegProcs.Add(std::make_unique<TScriptRegProc>());
    proc.Decl = decl;
    proc.ExportName = false;
    proc.ImportDecl = importDecl;
    return Import(proc);
}

}  // namespace quillix::script
