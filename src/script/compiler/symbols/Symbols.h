#pragma once

#include <cstdint>
#include <optional>

#include <QByteArray>

#include "script/compiler/symbols/Attributes.h"
#include "script/compiler/symbols/ConstantValue.h"
#include "script/compiler/symbols/NameTable.h"
#include "script/compiler/symbols/ParametersDecl.h"
#include "script/compiler/symbols/Symbol.h"

namespace quillix::script {

enum class VariableKind : std::uint8_t { Global, Parameter, Local };

struct TScriptConstant : Symbol {
    ConstantValue Value;
};

// A local variable.
struct TScriptProcVar : Symbol {
    TScriptType* aType = nullptr;
    bool Used = false;
};

// A global variable.
struct TScriptVar : TScriptProcVar {
    QByteArray ExportName;       // under which the host finds it at run time
    bool SaveAsPointer = false;  // the host points it at storage of its own
};

// A routine that the host or a library offers. It enters the container when a script names it.
struct TScriptRegProc : Symbol {
    TScriptParametersDecl Decl;
    bool ExportName = true;  // bound by its name; else by its ImportDecl alone
    QByteArray ImportDecl;
    std::optional<std::uint32_t> ProcNo;
};

// An entry of the container's procedure list.
struct TScriptProcedure : Symbol {
    virtual ~TScriptProcedure() = default;

    TScriptParametersDecl Decl;
    TScriptAttributes Attributes;
};

struct TScriptExternalProcedure : TScriptProcedure {
    const TScriptRegProc* RegProc = nullptr;
};

struct TScriptInternalProcedure : TScriptProcedure {
    std::uint32_t ProcNo = 0;
    bool Forwarded = false;  // its body is still to come
    bool ResultUsed = false;
    NameTable<TScriptProcVar> ProcVars;
    NameTable<Symbol> Labels;
    QByteArray Data;  // its code
};

}  // namespace quillix::script
