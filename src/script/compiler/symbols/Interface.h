#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include <QByteArray>
#include <QUuid>

#include "script/common/Bytecode.h"
#include "script/compiler/symbols/ParametersDecl.h"
#include "script/compiler/symbols/Symbol.h"

namespace quillix::script {

class TScriptInterface;

// A method without a name only takes up its slot.
struct TScriptInterfaceMethod : Symbol {
    TScriptParametersDecl Decl;
    CallingConvention Convention = CallingConvention::StdCall;
    const TScriptInterface* Owner = nullptr;
    std::uint32_t Index = 0;              // among the owner's own methods
    std::optional<std::uint32_t> ProcNo;  // the import that calls it, once a script has

    std::uint32_t AbsoluteProcOffset() const;
};

class TScriptInterface : public Symbol {
public:
    // Appends a method without a name.
    TScriptInterfaceMethod& RegisterMethod();
    // Looks among the ancestors too.
    TScriptInterfaceMethod* FindMethod(const QByteArray& name);
    std::uint32_t SlotCount() const;
    bool IsCompatibleWith(const TScriptType& type) const;

    TScriptType* aType = nullptr;
    TScriptInterface* InheritedFrom = nullptr;
    QUuid Guid;
    // The imports that cast a value and that clear a variable, once a script has needed them.
    std::optional<std::uint32_t> CastProcNo;
    std::optional<std::uint32_t> NilProcNo;

private:
    std::deque<TScriptInterfaceMethod> methods_;
};

}  // namespace quillix::script
