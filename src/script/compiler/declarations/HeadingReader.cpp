#include "script/compiler/declarations/HeadingReader.h"

namespace quillix::script {
namespace {

using enum Token;

ParameterMode ReadMode(TokenReader& tokens) {
    if (tokens.Accept(tkVar))
        return ParameterMode::Var;
    if (tokens.Accept(tkOut))
        return ParameterMode::Out;
    tokens.Accept(tkConst);
    return ParameterMode::Value;
}

void ReadGroup(const Compilation& compilation, TokenReader& tokens, const HeadingRules& rules,
               TScriptParametersDecl& decl) {
    const ParameterMode mode = ReadMode(tokens);
    const std::size_t first = decl.Params.size();
    const SourcePosition position = tokens.Position();
    do {
        const Identifier name = tokens.RequireIdentifier();
        if (rules.checkName)
            rules.checkName(name, decl);
        decl.Params.push_back({compilation.Declare(name.written, position), mode, nullptr});
        tokens.Next();
    } while (tokens.Accept(tkComma));

    tokens.Expect(tkColon);
    TScriptType* type = rules.readParameterType();
    for (std::size_t i = first; i < decl.Params.size(); ++i)
        decl.Params[i].aType = type;
}

}  // namespace

TScriptParametersDecl ReadHeading(const Compilation& compilation, TokenReader& tokens,
                                  bool isFunction, const HeadingRules& rules) {
    TScriptParametersDecl decl;
    if (tokens.Accept(tkOpenRound)) {
        while (!tokens.Accept(tkCloseRound)) {
            if (!decl.Params.empty())
                tokens.Expect(tkSemiColon);
            ReadGroup(compilation, tokens, rules, decl);
        }
    }
    if (isFunction) {
        tokens.Expect(tkColon);
        decl.Result = rules.readResultType();
    }
    return decl;
}

TScriptType* ReadTypeName(TokenReader& tokens, const SymbolTable& symbols) {
    const Identifier name = tokens.RequireIdentifier();
    TScriptType* type = symbols.FindType(name.name);
    if (!type)
        tokens.Fail(CompilerError::UnknownIdentifier, name.written);
    tokens.Next();
    return type;
}

}  // namespace quillix::script
