#include "script/compiler/symbols/ParametersDecl.h"

#include <algorithm>

#include "script/common/ScriptUtils.h"
#include "script/compiler/symbols/Types.h"

namespace quillix::script {

void TScriptParametersDecl::AddParam(const QByteArray& name, ParameterMode mode,
                                     TScriptType* type) {
    Params.push_back({{FastUppercase(name), name, {}, {}}, mode, type});
}

bool TScriptParametersDecl::Same(const TScriptParametersDecl& other) const {
    return Result == other.Result &&
           std::ranges::equal(Params, other.Params, [](const auto& a, const auto& b) {
               return a.Mode == b.Mode && a.aType == b.aType;
           });
}

QByteArray TScriptParametersDecl::GetImportDecl() const {
    QByteArray signature(1, Result ? '\1' : '\0');
    for (const TScriptParameterDecl& param : Params)
        signature += param.ByReference() ? '\1' : '\0';
    return signature;
}

QByteArray TScriptParametersDecl::GetDeclString() const {
    QByteArray text = Result ? Result->Name : "0";
    for (const TScriptParameterDecl& param : Params) {
        text += param.ByReference() ? " !" : " @";
        if (param.aType)
            text += param.aType->Name;
    }
    return text;
}

}  // namespace quillix::script
