#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "script/common/Bytecode.h"
#include "script/compiler/symbols/Attributes.h"
#include "script/compiler/symbols/ParametersDecl.h"
#include "script/compiler/symbols/Symbol.h"

namespace quillix::script {

class TScriptInterface;

// Types are compared by identity. The symbol table owns them all.
struct TScriptType : Symbol {
    // An empty type of the class that serves the code.
    static std::unique_ptr<TScriptType> Create(script::BaseType code);
    virtual ~TScriptType() = default;

    template <typename T>
    T* As() {
        return dynamic_cast<T*>(this);
    }
    template <typename T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }

    // The types that the container must hold before this one.
    virtual std::vector<TScriptType*> Parts() const { return {}; }
    // The code under which the container holds it.
    virtual script::BaseType StoredType() const;
    // Sets Size and Depth, once the parts are in place.
    void Measure();

    bool Used() const { return FinalTypeNo != kNone; }

    script::BaseType BaseType = {};
    bool ExportName = false;
    TScriptAttributes Attributes;
    std::uint32_t FinalTypeNo = kNone;
    std::uint64_t Size = 0;
    int Depth = 0;  // the longest chain of parts

protected:
    virtual std::uint64_t ComputeSize() const { return ValueSize(StoredType()); }
};

struct TScriptRecordFieldTypeDef {
    QByteArray FieldName;  // upper-case
    QByteArray FieldOrgName;
    TScriptType* FieldType = nullptr;
};

struct TScriptRecordType : TScriptType {
    std::vector<TScriptType*> Parts() const override;
    std::optional<std::uint32_t> FindRecordField(const QByteArray& name) const;

    std::vector<TScriptRecordFieldTypeDef> Fields;

protected:
    std::uint64_t ComputeSize() const override;
};

struct TScriptArrayType : TScriptType {
    std::vector<TScriptType*> Parts() const override { return {ArrayTypeNo}; }

    TScriptType* ArrayTypeNo = nullptr;  // the element type
};

struct TScriptStaticArrayType : TScriptArrayType {
    std::int64_t StartOffset = 0;
    std::uint32_t Length = 0;

protected:
    std::uint64_t ComputeSize() const override;
};

struct TScriptSetType : TScriptType {
    std::vector<TScriptType*> Parts() const override { return {SetType}; }
    std::uint32_t BitSize() const;
    std::uint32_t ByteSize() const;

    TScriptType* SetType = nullptr;  // the element type

protected:
    std::uint64_t ComputeSize() const override { return ByteSize(); }
};

struct TScriptEnumType : TScriptType {
    script::BaseType StoredType() const override;

    std::uint32_t HighValue = 0;
};

struct TScriptProceduralType : TScriptType {
    std::vector<TScriptType*> Parts() const override;

    TScriptParametersDecl ProcDef;
};

struct TScriptInterfaceType : TScriptType {
    TScriptInterface* Intf = nullptr;
};

// Another name for a type that is no link itself.
struct TScriptTypeLink : TScriptType {
    TScriptType* LinkTypeNo = nullptr;
};

// The type that a link stands for, or the type itself.
TScriptType* GetTypeCopyLink(TScriptType* type);

// These take a missing type too: nil, @Routine and a procedure's call have none.
template <typename... Codes>
bool Is(const TScriptType* type, Codes... codes) {
    return type && ((type->BaseType == codes) || ...);
}

inline bool IsInteger(const TScriptType* type) {
    return type && IsInteger(type->BaseType);
}

inline bool IsReal(const TScriptType* type) {
    return type && IsReal(type->BaseType);
}

inline bool IsNumeric(const TScriptType* type) {
    return type && IsNumeric(type->BaseType);
}

inline bool IsVariant(const TScriptType* type) {
    return Is(type, BaseType::Variant, BaseType::NotificationVariant);
}

inline bool IsNarrowText(const TScriptType* type) {
    return Is(type, BaseType::String, BaseType::Char, BaseType::PChar);
}

inline bool IsWideText(const TScriptType* type) {
    return Is(type, BaseType::WideString, BaseType::WideChar);
}

inline bool IsText(const TScriptType* type) {
    return IsNarrowText(type) || IsWideText(type);
}

struct IntegerRange {
    std::int64_t lowest;
    std::int64_t highest;

    bool Holds(std::int64_t value) const { return value >= lowest && value <= highest; }
    bool Holds(IntegerRange other) const { return Holds(other.lowest) && Holds(other.highest); }
};

IntegerRange RangeOf(BaseType integer);

// Whether a value of `source` can be stored in, or with `cast` be cast to, a `target`.
bool IsCompatibleType(const TScriptType* target, const TScriptType* source, bool cast);

}  // namespace quillix::script
