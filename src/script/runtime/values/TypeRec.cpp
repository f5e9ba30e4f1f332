#include "script/runtime/values/TypeRec.h"

#include <algorithm>
#include <climits>

namespace quillix::script {
namespace {

bool IsSigned(BaseType type) {
    return type == BaseType::ShortInt || type == BaseType::SmallInt || type == BaseType::LongInt ||
           type == BaseType::Int64;
}

// No value of a type that reaches this ceiling can be made, so the exact figure is of no use.
std::uint32_t Capped(std::uint64_t amount) {
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(amount, kMaxTypeSize));
}

}  // namespace

TScriptTypeRec::TScriptTypeRec(script::BaseType base)
    : BaseType(base), IsInteger(script::IsInteger(base)), Size(ValueSize(base)) {
    if (IsInteger) {
        const std::uint64_t topBit = std::uint64_t{1} << (Size * CHAR_BIT - 1);
        ValueMask = topBit | (topBit - 1);
        SignBit = IsSigned(base) ? topBit : 0;
    }
    HoldsPointers = base == script::BaseType::Pointer;
}

void TScriptTypeRec::ComputeSize() {
    const auto include = [this](const TScriptTypeRec& part, std::uint64_t count) {
        Size = Capped(Size + count * part.Size);
        Weight = Capped(Weight + count * (part.Weight + 1));
        Depth = std::max(Depth, part.Depth + 1);
        HoldsPointers = HoldsPointers || part.HoldsPointers;
    };
    Size = ValueSize(BaseType) + ByteSize();
    Weight = 0;
    for (const TScriptTypeRec* field : FieldTypeList)
        include(*field, 1);
    if (ElementType)
        include(*ElementType, ElementCount);
}

const TScriptTypeRec& PlainIntegerType() {
    static const TScriptTypeRec type(BaseType::LongInt);
    return type;
}

const TScriptTypeRec& PlainPointerType() {
    static const TScriptTypeRec type(BaseType::Pointer);
    return type;
}

}  // namespace quillix::script
