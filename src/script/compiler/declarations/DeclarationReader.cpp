#include "script/compiler/declarations/DeclarationReader.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "script/compiler/declarations/ConstantReader.h"
#include "script/compiler/declarations/StandardDeclarations.h"

namespace quillix::script {
namespace {

using enum Token;
using enum CompilerError;

// A type may take the name of a constant.
bool IsTypeDuplicate(const SymbolTable& symbols, const QByteArray& name) {
    return name == kResultName || symbols.Types.Contains(name) || symbols.Procs.Contains(name) ||
           symbols.Vars.Contains(name);
}

}  // namespace

bool IsDuplicate(const SymbolTable& symbols, const QByteArray& name) {
    return IsTypeDuplicate(symbols, name) || symbols.Constants.Contains(name);
}

DeclarationReader::DeclarationReader(Compilation& compilation, TokenReader& tokens)
    : compilation_(compilation),
      symbols_(compilation.symbols),
      tokens_(tokens),
      types_(compilation, tokens) {}

void DeclarationReader::ProcessConsts() {
    tokens_.Next();
    do {
        const Identifier name = tokens_.RequireIdentifier();
        if (IsDuplicate(symbols_, name.name))
            tokens_.Fail(DuplicateIdentifier, name.name);
        tokens_.Next();
        tokens_.Expect(tkEqual);
        symbols_.AddConstant(compilation_.Declare(name), ReadConstant(tokens_, symbols_));
        tokens_.Expect(tkSemiColon);
    } while (tokens_.At(tkIdentifier));
}

std::optional<TScriptAttributes> DeclarationReader::ProcessType() {
    tokens_.Next();
    do {
        TScriptAttributes attributes = ReadAttributes(tokens_, symbols_);
        if (tokens_.At(tkProcedure) || tokens_.At(tkFunction))
            return attributes;
        const Identifier name = tokens_.RequireIdentifier();
        if (IsTypeDuplicate(symbols_, name.name))
            tokens_.Fail(DuplicateIdentifier, name.written);
        tokens_.Next();
        tokens_.Expect(tkEqual);

        TScriptType& type = types_.ReadType(name.written);
        type.Attributes = std::move(attributes);
        for (TScriptAttribute& attribute : type.Attributes) {
            if (attribute.AType->OnApplyToType)
                attribute.AType->OnApplyToType(compilation_.compiler, type, attribute);
        }
        tokens_.Expect(tkSemiColon);
    } while (tokens_.At(tkIdentifier) || tokens_.At(tkOpenBlock));
    return std::nullopt;
}

void DeclarationReader::ProcessVars(TScriptInternalProcedure* routine) {
    tokens_.Next();
    do {
        ProcessVarGroup(routine);
        tokens_.Expect(tkSemiColon);
    } while (tokens_.At(tkIdentifier));
}

// Each name is declared at once, so that the next cannot repeat it, and gets its type afterwards.
void DeclarationReader::ProcessVarGroup(TScriptInternalProcedure* routine) {
    const SourcePosition position = tokens_.Position();
    std::vector<TScriptProcVar*> group;
    do {
        const Identifier name = tokens_.RequireIdentifier();
        if (IsVarDuplicate(name.name, routine))
            tokens_.Fail(DuplicateIdentifier, name.written);
        const Symbol symbol = compilation_.Declare(name.written, position);
        if (routine) {
            compilation_.NoteVariable(VariableKind::Local, routine->ProcVars.Count(),
                                      routine->ProcNo, name.position.Pos);
            group.push_back(&routine->ProcVars.Add(MakeSymbol<TScriptProcVar>(symbol)));
        } else {
            compilation_.NoteVariable(VariableKind::Global, symbols_.Vars.Count(), kNone,
                                      name.position.Pos);
            group.push_back(&symbols_.Vars.Add(MakeSymbol<TScriptVar>(symbol)));
        }
        tokens_.Next();
    } while (tokens_.Accept(tkComma));

    tokens_.Expect(tkColon);
    TScriptType* type = symbols_.UseType(&types_.ReadType());
    for (TScriptProcVar* variable : group)
        variable->aType = type;
}

// A variable may take the name of a type, and a local one that of a global.
bool DeclarationReader::IsVarDuplicate(const QByteArray& name,
                                       const TScriptInternalProcedure* routine) const {
    if (name == kResultName || symbols_.Procs.Contains(name) || symbols_.Constants.Contains(name))
        return true;
    if (!routine)
        return symbols_.Vars.Contains(name);
    return routine->ProcVars.Contains(name) ||
           std::ranges::count(routine->Decl.Params, name, &Symbol::Name) > 0;
}

void DeclarationReader::ProcessLabel(TScriptInternalProcedure& routine) {
    do {
        tokens_.Next();
        const Identifier name = tokens_.RequireIdentifier();
        if (IsVarDuplicate(name.name, &routine) || symbols_.Vars.Contains(name.name) ||
            routine.Labels.Contains(name.name))
            tokens_.Fail(DuplicateIdentifier, name.name);
        routine.Labels.Add(MakeSymbol<Symbol>(compilation_.Declare(name)));
        tokens_.Next();
    } while (tokens_.At(tkComma));

    if (!tokens_.Accept(tkSemiColon))
        tokens_.Fail(CommaExpected);
}

}  // namespace quillix::script
