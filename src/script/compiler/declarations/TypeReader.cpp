#include "script/compiler/declarations/TypeReader.h"

#include <utility>

#include "script/compiler/CompileFailure.h"
#include "script/compiler/declarations/ConstantReader.h"
#include "script/compiler/declarations/HeadingReader.h"
#include "script/compiler/declarations/StandardDeclarations.h"

namespace quillix::script {

using enum Token;
using enum CompilerError;

TScriptType& TypeReader::ReadType(const QByteArray& name) {
    const TokenReader::Nesting nesting(tokens_);
    switch (tokens_.Kind()) {
    case tkProcedure:
    case tkFunction: return ReadTypeProc(name);
    case tkSet: return ReadSet(name);
    case tkOpenRound: return ReadEnum(name);
    case tkRecord: return ReadRecord(name);
    case tkArray:
        tokens_.Next();
        return tokens_.Accept(tkOpenBlock) ? ReadStaticArray(name) : ReadDynamicArray(name);
    default: return ReadKnownType(name);
    }
}

TScriptType& TypeReader::ReadTypeProc(const QByteArray& name) {
    const bool isFunction = tokens_.At(tkFunction);
    tokens_.Next();
    const auto readName = [this] { return ReadTypeName(tokens_, symbols_); };
    TScriptParametersDecl decl =
        ReadHeading(compilation_, tokens_, isFunction, {readName, readName, {}});
    if (decl.GetImportDecl().size() > kMaxSignatureSize)
        tokens_.Fail(InvalidNumberOfParameters);
    auto& type = Add<TScriptProceduralType>(name, BaseType::ProcPtr);
    type.ProcDef = std::move(decl);
    return Measured(type);
}

TScriptType& TypeReader::ReadSet(const QByteArray& name) {
    inSetOrBounds_ = true;
    tokens_.Next();
    tokens_.Expect(tkOf);
    TScriptType* element = symbols_.FindType(tokens_.RequireIdentifier().name);
    if (!element)
        tokens_.Fail(UnknownIdentifier);
    auto& set = Add<TScriptSetType>(name, BaseType::Set);
    set.SetType = element;
    if (set.BitSize() == 0 || set.BitSize() > kMaxSetBits)
        tokens_.Fail(TypeMismatch);
    inSetOrBounds_ = false;
    tokens_.Next();
    return Measured(set);
}

TScriptType& TypeReader::ReadEnum(const QByteArray& name) {
    tokens_.Next();
    auto& type = Add<TScriptEnumType>(name, BaseType::Enum);
    std::uint32_t count = 0;
    do {
        const Identifier member = tokens_.RequireIdentifier();
        if (member.name == kResultName || symbols_.Types.Contains(member.name))
            tokens_.Fail(DuplicateIdentifier, member.written);
        type.HighValue = count++;
        symbols_.AddConstant(compilation_.Declare(member), {type, type.HighValue});
        tokens_.Next();
    } while (tokens_.Accept(tkComma));
    tokens_.Expect(tkCloseRound);
    return Measured(type);
}

TScriptType& TypeReader::ReadStaticArray(const QByteArray& name) {
    inSetOrBounds_ = true;
    const std::int64_t low = ReadBound();
    tokens_.Expect(tkTwoDots);
    const std::int64_t high = ReadBound();
    std::int64_t span = 0;
    if (__builtin_sub_overflow(high, low, &span) || span < -1 || span >= kMaxStaticArrayLength)
        tokens_.Fail(TypeMismatch);
    tokens_.Expect(tkCloseBlock);
    inSetOrBounds_ = false;

    TScriptType& element = ReadElementType();
    auto& array = Add<TScriptStaticArrayType>(name, BaseType::StaticArray);
    array.ArrayTypeNo = &element;
    array.StartOffset = low;
    array.Length = static_cast<std::uint32_t>(span + 1);
    return Measured(array);
}

// Anonymous arrays of one element type are one type, so that they fit each other as var arguments.
TScriptType& TypeReader::ReadDynamicArray(const QByteArray& name) {
    TScriptType& element = ReadElementType();
    if (name.isEmpty() && element.Used()) {
        for (const auto& type : symbols_.Types) {
            if (type->BaseType == BaseType::Array && !type->Name.startsWith('!') &&
                type->As<TScriptArrayType>()->ArrayTypeNo == &element)
                return *type;
        }
    }
    auto& array = Add<TScriptArrayType>(name, BaseType::Array);
    array.ArrayTypeNo = &element;
    return Measured(array);
}

TScriptType& TypeReader::ReadElementType() {
    tokens_.Expect(tkOf);
    try {
        return ReadType();
    } catch (CompileFailure& failure) {
        // A limit on nesting is reported once, not by each array around it.
        if (failure.Errors().front().Code != TScriptCompilerMessage::AnyCode(Custom))
            failure.Add(tokens_.Position(), UnknownIdentifier);
        throw;
    }
}

std::int64_t TypeReader::ReadBound() {
    const ConstantValue bound = ReadConstant(tokens_, symbols_);
    if (!IsInteger(&bound.Type()))
        tokens_.Fail(TypeMismatch);
    return bound.Bits();
}

TScriptType& TypeReader::ReadRecord(const QByteArray& name) {
    tokens_.Next();
    TScriptRecordType draft;  // the record itself follows the types of its fields
    do {
        // Only the names of earlier groups are taken.
        const auto first = static_cast<std::uint32_t>(draft.Fields.size());
        do {
            const Identifier field = tokens_.RequireIdentifier();
            if (draft.FindRecordField(field.name).value_or(first) < first)
                tokens_.Fail(DuplicateIdentifier, field.written);
            draft.Fields.push_back({field.name, field.written, nullptr});
            tokens_.Next();
        } while (tokens_.Accept(tkComma));

        tokens_.Expect(tkColon);
        TScriptType& type = ReadType();
        for (std::size_t i = first; i < draft.Fields.size(); ++i)
            draft.Fields[i].FieldType = &type;
        tokens_.Expect(tkSemiColon);
    } while (!tokens_.Accept(tkEnd));

    auto& record = Add<TScriptRecordType>(name, BaseType::Record);
    record.Fields = std::move(draft.Fields);
    return Measured(record);
}

TScriptType& TypeReader::ReadKnownType(const QByteArray& name) {
    const Identifier known = tokens_.RequireIdentifier();
    TScriptType* type = symbols_.FindType(known.name);
    if (!type)
        tokens_.Fail(UnknownType, known.written);
    tokens_.Next();
    return name.isEmpty()
               ? *type
               : symbols_.AddTypeLink(compilation_.Declare(name, tokens_.Position()), *type);
}

TScriptType& TypeReader::Measured(TScriptType& type) const {
    type.Measure();
    if (type.Size > kMaxTypeSize)
        tokens_.Fail(TypeMismatch);
    if (type.Depth >= kMaxTypeDepth)
        tokens_.Fail(Custom, kNestedTooDeeply);
    return type;
}

}  // namespace quillix::script
