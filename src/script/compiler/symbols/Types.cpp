#include "script/compiler/symbols/Types.h"

#include <algorithm>
#include <climits>
#include <limits>

#include "script/common/ScriptUtils.h"
#include "script/compiler/symbols/Interface.h"

namespace quillix::script {
namespace {

std::unique_ptr<TScriptType> CreateClassFor(BaseType code) {
    switch (code) {
    case BaseType::Record: return std::make_unique<TScriptRecordType>();
    case BaseType::Array: return std::make_unique<TScriptArrayType>();
    case BaseType::StaticArray: return std::make_unique<TScriptStaticArrayType>();
    case BaseType::Set: return std::make_unique<TScriptSetType>();
    case BaseType::Enum: return std::make_unique<TScriptEnumType>();
    case BaseType::ProcPtr: return std::make_unique<TScriptProceduralType>();
    case BaseType::Interface: return std::make_unique<TScriptInterfaceType>();
    case BaseType::TypeLink: return std::make_unique<TScriptTypeLink>();
    default: return std::make_unique<TScriptType>();
    }
}

template <typename Integer>
constexpr IntegerRange kRangeOf = {std::numeric_limits<Integer>::min(),
                                   std::numeric_limits<Integer>::max()};

}  // namespace

std::unique_ptr<TScriptType> TScriptType::Create(script::BaseType code) {
    std::unique_ptr<TScriptType> type = CreateClassFor(code);
    type->BaseType = code;
    type->Measure();
    return type;
}

BaseType TScriptType::StoredType() const {
    const bool isNumber = Is(this, BaseType::TypeValue, BaseType::NotificationVariant);
    return isNumber ? BaseType::LongWord : BaseType;
}

void TScriptType::Measure() {
    Size = ComputeSize();
    Depth = 0;
    for (const TScriptType* part : Parts()) {
        if (part)
            Depth = std::max(Depth, part->Depth + 1);
    }
}

std::vector<TScriptType*> TScriptRecordType::Parts() const {
    std::vector<TScriptType*> parts(Fields.size());
    std::ranges::transform(Fields, parts.begin(), &TScriptRecordFieldTypeDef::FieldType);
    return parts;
}

std::optional<std::uint32_t> TScriptRecordType::FindRecordField(const QByteArray& name) const {
    const auto found = std::ranges::find(Fields, name, &TScriptRecordFieldTypeDef::FieldName);
    if (found == Fields.end())
        return std::nullopt;
    return static_cast<std::uint32_t>(found - Fields.begin());
}

std::uint64_t TScriptRecordType::ComputeSize() const {
    std::uint64_t size = 0;
    for (const TScriptRecordFieldTypeDef& field : Fields)
        size += field.FieldType->Size;
    return size;
}

std::uint64_t TScriptStaticArrayType::ComputeSize() const {
    return ArrayTypeNo ? ArrayTypeNo->Size * Length : 0;
}

std::uint32_t TScriptSetType::BitSize() const {
    if (Is(SetType, BaseType::Enum))
        return SetType->As<TScriptEnumType>()->HighValue + 1;
    return Is(SetType, BaseType::Byte, BaseType::Char) ? kMaxSetBits : 0;
}

std::uint32_t TScriptSetType::ByteSize() const {
    return RoundUpToMultiple(BitSize(), CHAR_BIT) / CHAR_BIT;
}

BaseType TScriptEnumType::StoredType() const {
    for (const auto code : {BaseType::Byte, BaseType::Word}) {
        if (RangeOf(code).Holds(HighValue))
            return code;
    }
    return BaseType::LongWord;
}

std::vector<TScriptType*> TScriptProceduralType::Parts() const {
    std::vector<TScriptType*> parts = {ProcDef.Result};
    for (const TScriptParameterDecl& param : ProcDef.Params)
        parts.push_back(param.aType);
    return parts;
}

TScriptType* GetTypeCopyLink(TScriptType* type) {
    return Is(type, BaseType::TypeLink) ? type->As<TScriptTypeLink>()->LinkTypeNo : type;
}

IntegerRange RangeOf(BaseType integer) {
    switch (integer) {
    case BaseType::Byte: return kRangeOf<std::uint8_t>;
    case BaseType::ShortInt: return kRangeOf<std::int8_t>;
    case BaseType::Word: return kRangeOf<std::uint16_t>;
    case BaseType::SmallInt: return kRangeOf<std::int16_t>;
    case BaseType::LongWord: return kRangeOf<std::uint32_t>;
    case BaseType::LongInt: return kRangeOf<std::int32_t>;
    default: return kRangeOf<std::int64_t>;
    }
}

bool IsCompatibleType(const TScriptType* target, const TScriptType* source, bool cast) {
    using enum BaseType;
    if (!target || !source)
        return false;
    if (IsVariant(target) || IsVariant(source) || Is(target, Pointer) || Is(source, Pointer))
        return true;
    if (IsInteger(target))
        return IsInteger(source) || (cast && Is(source, Enum));
    if (IsReal(target))
        return IsNumeric(source);

    switch (target->BaseType) {
    case String:
    case PChar:
    case WideString: return IsText(source);
    case WideChar: return Is(source, Char, WideChar);
    case Char:
    case Set:
    case Record:
    case Enum: return source->BaseType == target->BaseType;
    case Array:
    case StaticArray:
        return Is(source, Array, StaticArray) &&
               IsCompatibleType(target->As<TScriptArrayType>()->ArrayTypeNo,
                                source->As<TScriptArrayType>()->ArrayTypeNo, false);
    case Interface: {
        const TScriptInterface* intf = target->As<TScriptInterfaceType>()->Intf;
        return intf && intf->IsCompatibleWith(*source);
    }
    case ProcPtr:
    case Class:
    case UndefinedClass: return source == target;
    default: return false;
    }
}

}  // namespace quillix::script
