#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <QByteArray>

#include "script/common/Bytecode.h"
#include "script/runtime/values/ValueBudget.h"

namespace quillix::script {

using Guid = std::array<std::uint8_t, kGuidSize>;

// A type of a loaded program. Two values have the same type when they point to the same record.
struct TScriptTypeRec {
    explicit TScriptTypeRec(script::BaseType base);

    // Derives Size, Depth, Weight and HoldsPointers from the parts.
    void ComputeSize();

    // Cuts a number to the width and sign of this integer type.
    std::int64_t Wrap(std::int64_t number) const {
        return static_cast<std::int64_t>(((number & ValueMask) ^ SignBit) - SignBit);
    }

    std::uint32_t ByteSize() const { return (BitCount + 7) / 8; }
    bool IsOpenArray() const { return ExportedName.startsWith("!OPENARRAY"); }

    script::BaseType BaseType;
    bool IsInteger;
    std::uint64_t ValueMask = 0;
    std::uint64_t SignBit = 0;
    QByteArray ExportedName;

    std::vector<const TScriptTypeRec*> FieldTypeList;  // record
    const TScriptTypeRec* ElementType = nullptr;       // array, static array
    std::uint32_t ElementCount = 0;                    // static array
    std::uint32_t BitCount = 0;                        // set
    QByteArray Declaration;                            // procedure pointer: its signature
    QByteArray ClassTypeName;                          // class
    Guid InterfaceId{};                                // interface
    ValueBudget* Budget = nullptr;                     // pays for what its values hold

    std::uint32_t Size = 0;      // what SizeOf tells the script
    std::uint32_t Weight = 0;    // the fields and elements, at any depth, of an empty value
    int Depth = 0;               // of records and arrays inside each other
    bool HoldsPointers = false;  // as an array of const does
};

// Types that no program need declare.
const TScriptTypeRec& PlainIntegerType();
const TScriptTypeRec& PlainPointerType();

}  // namespace quillix::script
