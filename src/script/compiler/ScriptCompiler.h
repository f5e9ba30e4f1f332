#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QUuid>

#include "platform/Exception.h"
#include "script/compiler/CompilerMessage.h"
#include "script/compiler/CompilerSettings.h"
#include "script/compiler/symbols/Interface.h"
#include "script/compiler/symbols/Symbols.h"
#include "script/compiler/symbols/Types.h"

namespace quillix::script {

class SymbolTable;
struct Compilation;

// The host has registered something that cannot be.
struct EScriptCompilerException : Exception {
    using Exception::Exception;
};

// Turns a script's source into a bytecode container, or into an error with its position.
//
//     TScriptCompiler compiler;
//     compiler.OnUses = [](TScriptCompiler& c, const QByteArray& unit) {
//         if (unit != "SYSTEM") return false;
//         c.AddVariableN("FileName", "WideString");
//         c.AddHostFunction("function WideTrim(const S: WideString): WideString;");
//         return true;
//     };
//     if (compiler.Compile(source)) compiler.GetOutput(container);
class TScriptCompiler : public CompilerSettings {
public:
    TScriptCompiler();
    ~TScriptCompiler();

    // The source is UTF-8. Stops at the first error; hints and warnings do not fail it.
    bool Compile(const QByteArray& source);
    // Forgets the results of the last compile.
    void Clear();

    // False when the last compile has made no container.
    bool GetOutput(QByteArray& output) const;
    const QByteArray& DebugOutput() const { return debugOutput_; }

    const std::vector<TScriptCompilerMessage>& Messages() const { return messages_; }
    int GetMsgCount() const { return static_cast<int>(messages_.size()); }
    const TScriptCompilerMessage* GetMsg(int index) const;

    // Each adds a message at the current token. An error without a module names the current one.
    TScriptCompilerMessage& MakeError(const QByteArray& module, CompilerError code,
                                      const QByteArray& param);
    TScriptCompilerMessage& MakeHint(const QByteArray& module, CompilerHint code,
                                     const QByteArray& param);
    TScriptCompilerMessage& MakeWarning(const QByteArray& module, CompilerWarning code,
                                        const QByteArray& param);

    // All that has been declared so far, from within a hook.
    const SymbolTable& Symbols() const;

    // Registration, from within OnUses. A later name hides an earlier one. What these return lives
    // until the compile ends. Each raises EScriptCompilerException, which in turn fails the compile
    // with the exception's message.

    TScriptType& AddType(const QByteArray& name, BaseType code);
    // From a type as a script would write it: "array of WideString".
    TScriptType& AddTypeS(const QByteArray& name, const QByteArray& declaration);
    TScriptType& AddTypeCopy(const QByteArray& name, TScriptType* type);
    TScriptType& AddTypeCopyN(const QByteArray& name, const QByteArray& typeName);
    // None for an unknown name, and outside a compile.
    TScriptType* FindType(const QByteArray& name) const;

    // The constant is zero until the caller sets its Value.
    TScriptConstant& AddConstant(const QByteArray& name, TScriptType* type);
    TScriptConstant& AddConstantN(const QByteArray& name, const QByteArray& typeName);

    // The container exports the variable under its upper-case name.
    TScriptVar& AddVariable(const QByteArray& name, TScriptType* type);
    TScriptVar& AddVariableN(const QByteArray& name, const QByteArray& typeName);

    // From a heading: "procedure Sleep(Milliseconds: Cardinal);". The runtime binds the routine by
    // its upper-case name. AddHostFunction also takes "array of T", "array of const" and, for an
    // untyped parameter, "const" in the place of a type.
    TScriptRegProc& AddFunction(const QByteArray& declaration);
    TScriptRegProc& AddHostFunction(const QByteArray& declaration);
    // Appends an import that has neither a name nor a declaration, and gives its number.
    std::uint32_t AddExternalProc();

    TScriptInterface& AddInterface(TScriptInterface* parent, const QUuid& guid,
                                   const QByteArray& name);
    TScriptInterface& FindInterface(const QByteArray& name);
    // From a heading, in the interface's next slot.
    TScriptInterfaceMethod& AddMethod(TScriptInterface& intf, const QByteArray& declaration,
                                      CallingConvention convention);

    TScriptAttributeType& AddAttributeType(const QByteArray& name);

private:
    Compilation& Running() const;
    TScriptCompilerMessage& AddMessage(TScriptCompilerMessage message);
    bool CompileProgram(const QByteArray& source);
    bool CompileUnit(const QByteArray& source);
    bool DefineSystemUnit();
    bool MakeOutput();
    // Runs a step; false, with its errors among the messages, when it fails.
    bool Attempt(const std::function<void()>& step);

    std::unique_ptr<Compilation> compilation_;
    std::vector<TScriptCompilerMessage> messages_;
    QByteArray output_;
    QByteArray debugOutput_;
};

}  // namespace quillix::script
