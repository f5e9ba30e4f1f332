#include "script/compiler/ScriptCompiler.h"

#include <utility>

#include <QScopeGuard>
#include <QScopedValueRollback>

#include "platform/Utf8.h"
#include "script/common/ScriptUtils.h"
#include "script/compiler/Compilation.h"
#include "script/compiler/CompileFailure.h"
#include "script/compiler/container/ContainerWriter.h"
#include "script/compiler/container/DebugInfo.h"
#include "script/compiler/declarations/HostDeclarations.h"
#include "script/compiler/declarations/ProgramReader.h"
#include "script/compiler/declarations/StandardDeclarations.h"

namespace quillix::script {
namespace {

[[noreturn]] void Refuse(const QByteArray& message) {
    throw EScriptCompilerException(Widen(message));
}

TScriptRegProc& Register(Compilation& compilation, const HostHeading& heading) {
    auto proc = MakeSymbol<TScriptRegProc>(compilation.Declare(heading.name));
    proc->Decl = heading.decl;
    proc->ImportDecl = heading.decl.GetImportDecl();
    return compilation.symbols.RegProcs.Add(std::move(proc));
}

HostHeading ParseHostFunction(Compilation& compilation, const QByteArray& declaration) {
    HostHeading heading = ParseMethod(compilation, declaration, HostTypes::OpenArraysToo);
    if (!heading.valid)
        Refuse("Unable to register function " + declaration);
    return heading;
}

}  // namespace

TScriptCompiler::TScriptCompiler() = default;
TScriptCompiler::~TScriptCompiler() = default;

bool TScriptCompiler::Compile(const QByteArray& source) {
    if (compilation_)
        return CompileUnit(source);
    Clear();
    compilation_ =
        std::make_unique<Compilation>(Compilation{*this, *this, messages_, debugOutput_});
    const auto cleanup = qScopeGuard([this] { compilation_.reset(); });

    const bool compiled = CompileProgram(source) && MakeOutput();
    if (OnBeforeCleanup)
        OnBeforeCleanup(*this);
    return compiled;
}

bool TScriptCompiler::CompileProgram(const QByteArray& source) {
    return Attempt([&] {
        TokenReader tokens(source);
        const QScopedValueRollback<const TokenReader*> reading(compilation_->tokens, &tokens);
        compilation_->symbols.NewProc({kMainProcName, "Main Proc", ModuleName, tokens.Position()});
        if (!DefineSystemUnit())
            throw CompileFailure();
        ProgramReader(*compilation_, tokens).ReadProgram();
    });
}

bool TScriptCompiler::CompileUnit(const QByteArray& source) {
    return Attempt([&] {
        TokenReader tokens(source);
        const QScopedValueRollback<const TokenReader*> reading(compilation_->tokens, &tokens);
        ProgramReader(*compilation_, tokens).ReadUsedUnit();
    });
}

bool TScriptCompiler::DefineSystemUnit() {
    const QScopedValueRollback<QByteArray> module(ModuleName, "System");
    DefineStandardTypes(*this, *compilation_);
    DefineStandardProcedures(*this, *compilation_);
    return UseUnit(*compilation_, "SYSTEM") == UnitResult::Found;
}

bool TScriptCompiler::MakeOutput() {
    if (OnBeforeOutput && !OnBeforeOutput(*this))
        return false;
    debugOutput_ += DebugNames(compilation_->symbols);
    output_ = WriteContainer(compilation_->symbols);
    return true;
}

bool TScriptCompiler::Attempt(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const CompileFailure& failure) {
        for (TScriptCompilerMessage error : failure.Errors()) {
            error.ModuleName = ModuleName;
            messages_.push_back(std::move(error));
        }
        return false;
    }
}

void TScriptCompiler::Clear() {
    output_.clear();
    debugOutput_.clear();
    messages_.clear();
}

bool TScriptCompiler::GetOutput(QByteArray& output) const {
    if (output_.isEmpty())
        return false;
    output = output_;
    return true;
}

const TScriptCompilerMessage* TScriptCompiler::GetMsg(int index) const {
    return index >= 0 && index < GetMsgCount() ? &messages_[index] : nullptr;
}

TScriptCompilerMessage& TScriptCompiler::MakeError(const QByteArray& module, CompilerError code,
                                                   const QByteArray& param) {
    return AddMessage({code, param, module.isEmpty() ? ModuleName : module, {}});
}

TScriptCompilerMessage& TScriptCompiler::MakeHint(const QByteArray& module, CompilerHint code,
                                                  const QByteArray& param) {
    return AddMessage({code, param, module, {}});
}

TScriptCompilerMessage& TScriptCompiler::MakeWarning(const QByteArray& module, CompilerWarning code,
                                                     const QByteArray& param) {
    return AddMessage({code, param, module, {}});
}

TScriptCompilerMessage& TScriptCompiler::AddMessage(TScriptCompilerMessage message) {
    if (compilation_ && compilation_->tokens)
        message.Position = compilation_->tokens->Position();
    return messages_.emplace_back(std::move(message));
}

Compilation& TScriptCompiler::Running() const {
    if (!compilation_)
        Refuse("This function can only be called from within the OnUses event");
    return *compilation_;
}

const SymbolTable& TScriptCompiler::Symbols() const {
    return Running().symbols;
}

TScriptType& TScriptCompiler::AddType(const QByteArray& name, BaseType code) {
    return Running().symbols.AddType(Running().Declare(name), code);
}

TScriptType& TScriptCompiler::AddTypeS(const QByteArray& name, const QByteArray& declaration) {
    TScriptType* type = ParseType(Running(), name, declaration);
    if (!type)
        Refuse("Unable to register type " + name);
    return *type;
}

TScriptType& TScriptCompiler::AddTypeCopy(const QByteArray& name, TScriptType* type) {
    Compilation& compilation = Running();
    if (!type)
        Refuse("Invalid Type");
    return compilation.symbols.AddTypeLink(compilation.Declare(name), *type);
}

TScriptType& TScriptCompiler::AddTypeCopyN(const QByteArray& name, const QByteArray& typeName) {
    return AddTypeCopy(name, FindType(typeName));
}

TScriptType* TScriptCompiler::FindType(const QByteArray& name) const {
    return compilation_ ? compilation_->symbols.FindType(FastUppercase(name)) : nullptr;
}

TScriptConstant& TScriptCompiler::AddConstant(const QByteArray& name, TScriptType* type) {
    Compilation& compilation = Running();
    if (!type)
        Refuse("Unable to register constant " + name);
    return compilation.symbols.AddConstant(compilation.Declare(name),
                                           ConstantValue(*GetTypeCopyLink(type)));
}

TScriptConstant& TScriptCompiler::AddConstantN(const QByteArray& name, const QByteArray& typeName) {
    return AddConstant(name, FindType(typeName));
}

TScriptVar& TScriptCompiler::AddVariable(const QByteArray& name, TScriptType* type) {
    Compilation& compilation = Running();
    if (!type)
        Refuse("Invalid type for variable " + name);
    TScriptVar& variable =
        compilation.symbols.Vars.Add(MakeSymbol<TScriptVar>(compilation.Declare(name)));
    variable.aType = compilation.symbols.UseType(type);
    variable.ExportName = variable.Name;
    return variable;
}

TScriptVar& TScriptCompiler::AddVariableN(const QByteArray& name, const QByteArray& typeName) {
    return AddVariable(name, FindType(typeName));
}

TScriptRegProc& TScriptCompiler::AddFunction(const QByteArray& declaration) {
    const HostHeading heading = ParseMethod(Running(), declaration, HostTypes::NamedOnly);
    if (!heading.valid)
        Refuse("Unable to register function " + heading.name);
    return Register(Running(), heading);
}

TScriptRegProc& TScriptCompiler::AddHostFunction(const QByteArray& declaration) {
    return Register(Running(), ParseHostFunction(Running(), declaration));
}

std::uint32_t TScriptCompiler::AddExternalProc() {
    return Running().symbols.ImportUnnamed({}, {});
}

TScriptInterface& TScriptCompiler::AddInterface(TScriptInterface* parent, const QUuid& guid,
                                                const QByteArray& name) {
    Compilation& compilation = Running();
    TScriptType* known = FindType(name);
    TScriptType& type =
        Is(known, BaseType::Interface) ? *known : AddType(name, BaseType::Interface);

    TScriptInterface*& intf = type.As<TScriptInterfaceType>()->Intf;
    if (!intf) {
        intf = &compilation.symbols.Interfaces.Add(
            MakeSymbol<TScriptInterface>(compilation.Declare(name)));
        intf->aType = &type;
    }
    intf->Guid = guid;
    intf->InheritedFrom = parent;
    return *intf;
}

TScriptInterface& TScriptCompiler::FindInterface(const QByteArray& name) {
    TScriptInterface* intf = Running().symbols.Interfaces.Last(FastUppercase(name));
    if (!intf)
        Refuse("Unknown interface: " + name);
    return *intf;
}

TScriptInterfaceMethod& TScriptCompiler::AddMethod(TScriptInterface& intf,
                                                   const QByteArray& declaration,
                                                   CallingConvention convention) {
    const HostHeading heading = ParseHostFunction(Running(), declaration);
    TScriptInterfaceMethod& method = intf.RegisterMethod();
    static_cast<Symbol&>(method) = Running().Declare(heading.name);
    method.Decl = heading.decl;
    method.Convention = convention;
    return method;
}

TScriptAttributeType& TScriptCompiler::AddAttributeType(const QByteArray& name) {
    return Running().symbols.AttributeTypes.Add(
        MakeSymbol<TScriptAttributeType>(Running().Declare(name)));
}

}  // namespace quillix::script
