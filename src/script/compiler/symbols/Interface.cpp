#include "script/compiler/symbols/Interface.h"

#include <algorithm>

#include "script/compiler/symbols/Types.h"

namespace quillix::script {

std::uint32_t TScriptInterfaceMethod::AbsoluteProcOffset() const {
    return Index + (Owner->InheritedFrom ? Owner->InheritedFrom->SlotCount() : 0);
}

TScriptInterfaceMethod& TScriptInterface::RegisterMethod() {
    const auto index = static_cast<std::uint32_t>(methods_.size());
    TScriptInterfaceMethod& method = methods_.emplace_back();
    method.Owner = this;
    method.Index = index;
    return method;
}

TScriptInterfaceMethod* TScriptInterface::FindMethod(const QByteArray& name) {
    const auto found = std::find_if(methods_.rbegin(), methods_.rend(),
                                    [&](const auto& method) { return method.Name == name; });
    if (found != methods_.rend())
        return &*found;
    return InheritedFrom ? InheritedFrom->FindMethod(name) : nullptr;
}

std::uint32_t TScriptInterface::SlotCount() const {
    return static_cast<std::uint32_t>(methods_.size()) +
           (InheritedFrom ? InheritedFrom->SlotCount() : 0);
}

bool TScriptInterface::IsCompatibleWith(const TScriptType& type) const {
    const auto* other = type.As<TScriptInterfaceType>();
    if (!other)
        return type.BaseType == BaseType::Class;
    const TScriptInterface* ancestor = other->Intf;
    while (ancestor && ancestor != this)
        ancestor = ancestor->InheritedFrom;
    return ancestor != nullptr;
}

}  // namespace quillix::script
