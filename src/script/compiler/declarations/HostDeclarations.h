#pragma once

// Parses the texts with which the host declares its types and routines.

#include <cstdint>

#include <QByteArray>

#include "script/compiler/Compilation.h"
#include "script/compiler/symbols/ParametersDecl.h"

namespace quillix::script {

enum class HostTypes : std::uint8_t { NamedOnly, OpenArraysToo };

struct HostHeading {
    bool valid = false;
    QByteArray name;  // as written; known even when the rest is not valid
    TScriptParametersDecl decl;
};

HostHeading ParseMethod(Compilation& compilation, const QByteArray& declaration, HostTypes types);

// None when the text is not a type.
TScriptType* ParseType(Compilation& compilation, const QByteArray& name,
                       const QByteArray& declaration);

}  // namespace quillix::script
