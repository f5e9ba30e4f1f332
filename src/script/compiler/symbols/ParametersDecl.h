#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>

#include "script/compiler/symbols/Symbol.h"

namespace quillix::script {

struct TScriptType;

enum class ParameterMode : std::uint8_t { Value, Out, Var };

struct TScriptParameterDecl : Symbol {
    ParameterMode Mode = ParameterMode::Value;
    TScriptType* aType = nullptr;  // none: any argument will do

    bool ByReference() const { return Mode != ParameterMode::Value; }
};

// The parameters and the result of a routine.
struct TScriptParametersDecl {
    std::vector<TScriptParameterDecl> Params;
    TScriptType* Result = nullptr;

    void AddParam(const QByteArray& name, ParameterMode mode, TScriptType* type);

    // Whether results, modes and types agree; names may differ.
    bool Same(const TScriptParametersDecl& other) const;
    // The signature as the container holds it.
    QByteArray GetImportDecl() const;
    // The result's type name or "0", then " @" or " !" and the type name of each parameter.
    QByteArray GetDeclString() const;
};

}  // namespace quillix::script
