#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QByteArray>

#include "script/compiler/symbols/Interface.h"
#include "script/compiler/symbols/NameTable.h"
#include "script/compiler/symbols/Symbols.h"
#include "script/compiler/symbols/Types.h"

namespace quillix::script {

// Everything that the compiler, the host and the script have declared during one compile.
// Names are passed upper-case.
class SymbolTable {
public:
    NameTable<TScriptType> Types;
    NameTable<TScriptProcedure> Procs;
    NameTable<TScriptRegProc> RegProcs;
    NameTable<TScriptVar> Vars;
    NameTable<TScriptConstant> Constants;
    NameTable<TScriptInterface> Interfaces;
    NameTable<TScriptAttributeType> AttributeTypes;
    TScriptType* BooleanType = nullptr;

    TScriptType& AddType(const Symbol& symbol, BaseType code);
    template <typename T>
    T& AddType(const Symbol& symbol, BaseType code) {
        return *AddType(symbol, code).As<T>();
    }
    TScriptType& AddTypeLink(const Symbol& symbol, TScriptType& target);
    TScriptConstant& AddConstant(const Symbol& symbol, const ConstantValue& value);
    TScriptInternalProcedure& NewProc(const Symbol& symbol);

    // The newest type of that name, or the one that it is a link to.
    TScriptType* FindType(const QByteArray& name) const;
    // The standard type of a simple code, marked used.
    TScriptType& FindBaseType(BaseType code);
    bool IsBooleanType(const TScriptType* type) const;

    // Gives the type, and before it its parts, their numbers in the container. Takes none too.
    TScriptType* UseType(TScriptType* type);
    void UseTypesOfDecl(TScriptParametersDecl& decl);
    const std::vector<TScriptType*>& UsedTypes() const { return usedTypes_; }

    // The number of the routine that a script means by the name, imported if need be.
    std::optional<std::uint32_t> FindProc(const QByteArray& name);
    // The number of a standard routine, whatever has taken its name since.
    std::uint32_t StandardProc(const QByteArray& name);
    bool IsStandardProc(std::uint32_t number, const QByteArray& name) const;
    std::uint32_t Import(TScriptRegProc& proc);
    std::uint32_t ImportUnnamed(const TScriptParametersDecl& decl, const QByteArray& importDecl);

    // The imports through which scripts work with interfaces.
    std::uint32_t MethodProc(TScriptInterfaceMethod& method);
    std::uint32_t CastProc(TScriptInterface& intf, TScriptType& target);
    std::uint32_t NilProc(TScriptInterface& intf);

private:
    std::vector<TScriptType*> usedTypes_;
};

}  // namespace quillix::script
