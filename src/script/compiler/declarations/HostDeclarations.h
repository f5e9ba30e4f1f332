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
    bool isConstructor = false;
    QByteArray name;  // as written; known even when the rest is not valid
    TScriptParametersDecl decl;
};

// With the name of a class, the heading may be that of a constructor, whose result is that class.
HostHeading ParseMethod(Compilation& compilation, const QByteArray& declaration, HostTypes types,
                        const QByteArray& className = {});

// None when the text is not a type. A fault in a set or in an array's bounds also leaves a message.
TScriptType* ParseType(Compilation& compilation, const QByteArray& name,
                       const QByteArray& declaration);

}  // namespace quillix::script
