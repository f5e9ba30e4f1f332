#include "script/runtime/native/NativeTypes.h"

namespace quillix::script {

ffi_type* DirectParameterType(const TScriptTypeRec& type) {
    switch (type.BaseType) {
    case BaseType::Byte:
    case BaseType::Char: return &ffi_type_uint8;
    case BaseType::ShortInt: return &ffi_type_sint8;
    case BaseType::Word:
    case BaseType::WideChar: return &ffi_type_uint16;
    case BaseType::SmallInt: return &ffi_type_sint16;
    case BaseType::LongWord: return &ffi_type_uint32;
    case BaseType::LongInt: return &ffi_type_sint32;
    case BaseType::Int64:
    case BaseType::Currency: return &ffi_type_sint64;
    case BaseType::Single: return &ffi_type_float;
    case BaseType::Double: return &ffi_type_double;
    case BaseType::Extended: return &ffi_type_longdouble;
    case BaseType::Set: return type.ByteSize() <= ffi_type_uint32.size ? &ffi_type_uint32 : nullptr;
    case BaseType::Record:
    case BaseType::StaticArray:
    case BaseType::Variant:
    case BaseType::Pointer: return nullptr;
    default: return &ffi_type_pointer;
    }
}

ffi_type* DirectResultType(const TScriptTypeRec& type) {
    switch (type.BaseType) {
    case BaseType::String:
    case BaseType::WideString:
    case BaseType::Array:
    case BaseType::Interface: return nullptr;
    default: return DirectParameterType(type);
    }
}

}  // namespace quillix::script
