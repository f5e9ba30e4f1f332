#include "script/compiler/declarations/HostDeclarations.h"

#include <variant>

#include "script/common/ScriptUtils.h"
#include "script/compiler/CompileFailure.h"
#include "script/compiler/declarations/HeadingReader.h"
#include "script/compiler/declarations/TypeReader.h"

namespace quillix::script {
namespace {

using enum Token;
using enum BaseType;

// What follows "!OPENARRAYOF" in the type's name; empty when there is no open array of the type.
QByteArray OpenArraySuffix(const TScriptType& element) {
    switch (element.BaseType) {
    case Byte: return "U8";
    case ShortInt: return "S8";
    case Word: return "U16";
    case SmallInt: return "S16";
    case LongWord: return "U32";
    case LongInt: return "S32";
    case Int64: return "S64";
    case Single: return "SINGLE";
    case Double: return "DOUBLE";
    case Extended: return "EXTENDED";
    case String: return "STRING";
    case PChar: return "PCHAR";
    case Char: return "CHAR";
    case WideString: return "WIDESTRING";
    case WideChar: return "WIDECHAR";
    case Variant:
    case NotificationVariant: return "VARIANT";
    case Class: return "TOBJECT";
    case Record: return "RECORD_" + element.Name;
    default: return {};
    }
}

// The runtime tells an open array from a dynamic one by its exported name.
TScriptType* FindAndAddOpenArrayType(Compilation& compilation, const QByteArray& suffix,
                                     TScriptType& element) {
    const QByteArray name = "!OPENARRAYOF" + suffix;
    if (TScriptType* known = compilation.symbols.FindType(name))
        return known;
    auto& array = compilation.symbols.AddType<TScriptArrayType>(compilation.Declare(name), Array);
    array.ArrayTypeNo = &element;
    array.ExportName = true;
    array.Measure();
    return &array;
}

TScriptType* ReadOpenParameterType(Compilation& compilation, TokenReader& tokens) {
    SymbolTable& symbols = compilation.symbols;
    if (tokens.Accept(tkConst))
        return nullptr;
    if (!tokens.Accept(tkArray))
        return ReadTypeName(tokens, symbols);
    tokens.Expect(tkOf);
    if (tokens.Accept(tkConst))
        return FindAndAddOpenArrayType(compilation, "CONST", symbols.FindBaseType(Pointer));

    TScriptType& element = *ReadTypeName(tokens, symbols);
    const QByteArray suffix = OpenArraySuffix(element);
    if (suffix.isEmpty())
        tokens.Fail(CompilerError::TypeMismatch);
    const bool isSimple = !Is(&element, Record, Class);
    return FindAndAddOpenArrayType(
        compilation, suffix,
        isSimple ? symbols.FindBaseType(IsVariant(&element) ? Variant : element.BaseType)
                 : element);
}

TScriptType& ReadHostType(Compilation& compilation, TokenReader& tokens, const QByteArray& name) {
    TypeReader reader(compilation, tokens);
    try {
        return reader.ReadType(name);
    } catch (const CompileFailure& failure) {
        if (reader.FailedInSetOrBounds()) {
            const TScriptCompilerMessage& error = failure.Errors().front();
            compilation.NoteError(std::get<CompilerError>(error.Code), error.Param);
        }
        throw;
    }
}

}  // namespace

HostHeading ParseMethod(Compilation& compilation, const QByteArray& declaration, HostTypes types,
                        const QByteArray& className) {
    HostHeading heading;
    try {
        TokenReader tokens(declaration);
        const bool isFunction = tokens.Accept(tkFunction);
        heading.isConstructor = !isFunction && !className.isEmpty() && tokens.Accept(tkConstructor);
        if (!isFunction && !heading.isConstructor)
            tokens.Expect(tkProcedure);
        heading.name = tokens.RequireIdentifier().written;
        tokens.Next();

        const auto readName = [&] { return ReadTypeName(tokens, compilation.symbols); };
        const auto readParameterType = [&] {
            return types == HostTypes::NamedOnly ? readName()
                                                 : ReadOpenParameterType(compilation, tokens);
        };
        heading.decl =
            ReadHeading(compilation, tokens, isFunction, {readParameterType, readName, {}});
        if (heading.isConstructor)
            heading.decl.Result = compilation.symbols.FindType(FastUppercase(className));
        heading.valid = true;
    } catch (const CompileFailure&) {
        heading.valid = false;
    }
    return heading;
}

TScriptType* ParseType(Compilation& compilation, const QByteArray& name,
                       const QByteArray& declaration) {
    try {
        TokenReader tokens(declaration);
        return &ReadHostType(compilation, tokens, name);
    } catch (const CompileFailure&) {
        return nullptr;
    }
}

}  // namespace quillix::script
