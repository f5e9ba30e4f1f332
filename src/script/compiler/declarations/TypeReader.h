#pragma once

#include <cstdint>

#include <QByteArray>

#include "script/compiler/Compilation.h"
#include "script/compiler/scanner/TokenReader.h"

namespace quillix::script {

// Reads type denoters, and enters the types that they make in the symbol table.
class TypeReader {
public:
    TypeReader(Compilation& compilation, TokenReader& tokens)
        : compilation_(compilation), symbols_(compilation.symbols), tokens_(tokens) {}

    // With a name the type is always a new one, if only a link to a known type.
    TScriptType& ReadType(const QByteArray& name = {});
    // After a failure: whether it lay in a set or in the bounds of an array.
    bool FailedInSetOrBounds() const { return inSetOrBounds_; }

private:
    TScriptType& ReadTypeProc(const QByteArray& name);
    TScriptType& ReadSet(const QByteArray& name);
    TScriptType& ReadEnum(const QByteArray& name);
    TScriptType& ReadStaticArray(const QByteArray& name);
    TScriptType& ReadDynamicArray(const QByteArray& name);
    TScriptType& ReadElementType();
    std::int64_t ReadBound();
    TScriptType& ReadRecord(const QByteArray& name);
    TScriptType& ReadKnownType(const QByteArray& name);

    template <typename T>
    T& Add(const QByteArray& name, BaseType code) {
        return symbols_.AddType<T>(compilation_.Declare(name, tokens_.Position()), code);
    }
    // Refuses a type that is larger or deeper than the bytecode allows.
    TScriptType& Measured(TScriptType& type) const;

    Compilation& compilation_;
    SymbolTable& symbols_;
    TokenReader& tokens_;
    bool inSetOrBounds_ = false;
};

}  // namespace quillix::script
