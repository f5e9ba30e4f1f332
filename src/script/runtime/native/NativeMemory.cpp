#include "script/runtime/native/NativeMemory.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "script/runtime/Limits.h"
#include "script/runtime/ScriptError.h"
#include "script/runtime/native/Callbacks.h"
#include "script/runtime/values/Access.h"
#include "script/runtime/values/TextMemory.h"

namespace quillix::script {
namespace {

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "a narrow integer is the start of a wide one");

constexpr std::size_t kTaggedSize = 16;  // a Variant, or an element of an array of const
constexpr std::size_t kSecondWord = 8;
constexpr std::size_t kArrayHeaderSize = alignof(std::max_align_t);
constexpr std::size_t kExtendedSize =
    std::numeric_limits<long double>::digits == 64 ? 10 : sizeof(long double);

enum class ConstKind : std::uint32_t {
    Integer = 0,
    Char = 2,
    Extended = 3,
    Nil = 5,
    PChar = 6,
    Class = 7,
    WideChar = 9,
    String = 11,
    Interface = 14,
    WideString = 15,
    Int64 = 16,
};

std::optional<ConstKind> ConstKindOf(BaseType type) {
    switch (type) {
    case BaseType::Char: return ConstKind::Char;
    case BaseType::Single:
    case BaseType::Double:
    case BaseType::Extended: return ConstKind::Extended;
    case BaseType::PChar: return ConstKind::PChar;
    case BaseType::Class: return ConstKind::Class;
    case BaseType::WideChar: return ConstKind::WideChar;
    case BaseType::String: return ConstKind::String;
    case BaseType::Interface: return ConstKind::Interface;
    case BaseType::WideString: return ConstKind::WideString;
    case BaseType::Int64: return ConstKind::Int64;
    default: return IsInteger(type) ? std::optional(ConstKind::Integer) : std::nullopt;
    }
}

// Images are not aligned.
template <typename T>
void Put(std::byte* at, T content, std::size_t size = sizeof(T)) {
    std::memcpy(at, &content, size);
}

template <typename T>
T Get(const std::byte* at, std::size_t size = sizeof(T)) {
    T content{};
    std::memcpy(&content, at, size);
    return content;
}

const std::byte* AddressAt(const std::byte* at) {
    return Get<const std::byte*>(at);
}

InterfacePtr InterfaceAt(const std::byte* at) {
    auto* object = static_cast<IUnknown*>(Get<void*>(at));
    return object ? object->shared_from_this() : nullptr;
}

std::size_t ImageSize(const Value& value);

std::size_t SizeOfParts(const Value& whole) {
    std::size_t size = 0;
    for (std::size_t i = 0; i < whole.PartCount(); ++i)
        size += ImageSize((*whole.Parts())[i]);
    return size;
}

std::size_t ImageSize(const Value& value) {
    switch (value.Base()) {
    case BaseType::Record:
    case BaseType::StaticArray: return SizeOfParts(value);
    case BaseType::Extended: return kExtendedSize;
    case BaseType::Variant:
    case BaseType::Pointer: return kTaggedSize;
    case BaseType::String:
    case BaseType::PChar:
    case BaseType::WideString:
    case BaseType::Array:
    case BaseType::ProcPtr:
    case BaseType::Class:
    case BaseType::Interface: return sizeof(void*);
    default: return value.Type().Size;
    }
}

void WriteSet(std::byte* at, const Value& set) {
    for (std::size_t i = 0; i < set.Type().ByteSize(); ++i) {
        const SetBits byte = (set.As<SetBits>() >> i * CHAR_BIT) & SetBits(UCHAR_MAX);
        at[i] = static_cast<std::byte>(byte.to_ulong());
    }
}

void ReadSet(const std::byte* at, Value& set) {
    auto& bits = set.As<SetBits>().reset();
    for (std::size_t i = 0; i < set.Type().ByteSize(); ++i)
        bits |= SetBits(std::to_integer<unsigned>(at[i])) << i * CHAR_BIT;
}

}  // namespace

// Zeroed, and with room to spare: a terminator for a text, a whole word for a small argument.
std::byte* NativeMemory::Allocate(std::size_t size) {
    constexpr std::size_t kBookkeeping = 64;  // about what a block costs beside its bytes
    allocated_ += size + kBookkeeping;
    if (allocated_ > kMaxConversionBytes)
        RaiseError(ErrorCode::OutOfMemory);
    return blocks_.emplace_back(std::make_unique<std::byte[]>(size + sizeof(long double))).get();
}

std::byte* NativeMemory::Store(const Value& value) {
    std::byte* image = Allocate(ImageSize(value));
    Write(image, value);
    return image;
}

std::byte* NativeMemory::StoreAddress(const void* address) {
    std::byte* word = Allocate(sizeof address);
    Put(word, address);
    return word;
}

std::byte* NativeMemory::StoreParts(const Value& array) {
    std::byte* elements = Allocate(kArrayHeaderSize + SizeOfParts(array)) + kArrayHeaderSize;
    const auto count = static_cast<std::uint32_t>(array.PartCount());
    Put(elements - sizeof count, count);
    lengths_[elements] = count;
    WriteParts(elements, array);
    return elements;
}

std::byte* NativeMemory::Write(std::byte* at, const Value& value) {
    ++valuesMoved_;
    poll_.Step();
    switch (value.Base()) {
    case BaseType::Record:
    case BaseType::StaticArray: return WriteParts(at, value);
    case BaseType::Array: Put(at, value.PartCount() ? StoreParts(value) : nullptr); break;
    case BaseType::Single: Put(at, static_cast<float>(GetReal(value))); break;
    case BaseType::Double: Put(at, static_cast<double>(GetReal(value))); break;
    case BaseType::Extended: Put(at, GetReal(value), kExtendedSize); break;
    case BaseType::Currency: Put(at, value.As<Currency>().scaled); break;
    case BaseType::String:
    case BaseType::PChar: Put(at, StoreText(value.As<QByteArray>())); break;
    case BaseType::WideString: Put(at, StoreText(value.As<QString>())); break;
    case BaseType::Set: WriteSet(at, value); break;
    case BaseType::Variant: WriteVariant(at, value.As<Variant>()); break;
    case BaseType::Pointer: WriteConstEntry(at, value.Target()); break;
    case BaseType::ProcPtr: Put(at, callbacks_.AddressOf(value.As<ProcPointer>())); break;
    case BaseType::Class:
    case BaseType::Interface: WriteInterface(at, value.As<InterfacePtr>()); break;
    default: Put(at, GetInt64(value), value.Type().Size);
    }
    return at + ImageSize(value);
}

const std::byte* NativeMemory::Read(const std::byte* at, Value& value) {
    ++valuesMoved_;
    poll_.Step();
    switch (value.Base()) {
    case BaseType::Record:
    case BaseType::StaticArray: return ReadParts(at, value);
    case BaseType::Array: ReadArray(AddressAt(at), value); break;
    case BaseType::Single: SetReal(value, Get<float>(at)); break;
    case BaseType::Double: SetReal(value, Get<double>(at)); break;
    case BaseType::Extended: SetReal(value, Get<long double>(at, kExtendedSize)); break;
    case BaseType::Currency: value.As<Currency>().scaled = Get<std::int64_t>(at); break;
    case BaseType::String:
    case BaseType::PChar:
        ++textsMoved_;
        PayAndStore(value, ReadAnsiText(AddressAt(at)));
        break;
    case BaseType::WideString:
        ++textsMoved_;
        PayAndStore(value, ReadWideText(AddressAt(at)));
        break;
    case BaseType::Set: ReadSet(at, value); break;
    case BaseType::Variant: PayAndStore(value, ReadVariant(at)); break;
    case BaseType::Pointer: ReadConstEntry(at, value.Target()); break;
    case BaseType::ProcPtr:
        value.As<ProcPointer>() = callbacks_.ProcedureAt(Get<NativeAddress>(at));
        break;
    case BaseType::Class:
    case BaseType::Interface: value.As<InterfacePtr>() = InterfaceAt(at); break;
    default: SetInt64(value, Get<std::int64_t>(at, value.Type().Size));
    }
    return at + ImageSize(value);
}

std::byte* NativeMemory::WriteParts(std::byte* at, const Value& whole) {
    for (std::size_t i = 0; i < whole.PartCount(); ++i)
        at = Write(at, (*whole.Parts())[i]);
    return at;
}

const std::byte* NativeMemory::ReadParts(const std::byte* at, Value& whole) {
    for (std::size_t i = 0; i < whole.PartCount(); ++i)
        at = Read(at, (*whole.Parts())[i]);
    return at;
}

// An image of ours stands for the array's own elements, so those who share them see the changes.
void NativeMemory::ReadArray(const std::byte* elements, Value& array) {
    const std::size_t count = elements ? Get<std::uint32_t>(elements - sizeof(std::uint32_t)) : 0;
    if (count != array.PartCount() || !lengths_.contains(elements))
        SetArrayLength(array, static_cast<std::int64_t>(count));
    ReadParts(elements, array);
}

const std::byte* NativeMemory::StoreText(const void* text, qsizetype length, std::size_t unitSize) {
    std::byte* image = Allocate(length * unitSize);
    std::memcpy(image, text, length * unitSize);
    textBytesCopied_ += static_cast<std::int64_t>(length * unitSize);
    ++textsMoved_;
    lengths_[image] = length;
    return image;
}

const std::byte* NativeMemory::StoreText(const QByteArray& text) {
    return StoreText(text.constData(), text.size(), sizeof(char));
}

const std::byte* NativeMemory::StoreText(const QString& text) {
    return StoreText(text.constData(), text.size(), sizeof(QChar));
}

QByteArray NativeMemory::ReadAnsiText(const std::byte* at) const {
    const auto ours = lengths_.find(at);
    return {reinterpret_cast<const char*>(at), ours == lengths_.end() ? -1 : ours->second};
}

QString NativeMemory::ReadWideText(const std::byte* at) const {
    const auto ours = lengths_.find(at);
    return QString(reinterpret_cast<const QChar*>(at), ours == lengths_.end() ? -1 : ours->second);
}

void NativeMemory::WriteVariant(std::byte* at, const Variant& variant) {
    std::memset(at, 0, kTaggedSize);
    Put(at, variant.Type());
    std::byte* content = at + kSecondWord;
    switch (variant.Type()) {
    case VarType::Empty:
    case VarType::Null: break;
    case VarType::Boolean:
    case VarType::Integer:
    case VarType::Int64: Put(content, variant.ToInt64()); break;
    case VarType::Double:
    case VarType::Date: Put(content, static_cast<double>(variant.ToReal())); break;
    case VarType::String: Put(content, StoreText(variant.ToAnsiString())); break;
    case VarType::OleStr: Put(content, StoreText(variant.ToWideString())); break;
    case VarType::Dispatch: WriteInterface(content, variant.ToDispatch()); break;
    case VarType::ArrayOfVariant: RaiseError(ErrorCode::CouldNotCallProc);
    }
}

Variant NativeMemory::ReadVariant(const std::byte* at) const {
    const std::byte* content = at + kSecondWord;
    switch (Get<VarType>(at)) {
    case VarType::Empty: return {};
    case VarType::Null: return {Variant::Null{}};
    case VarType::Boolean: return {Get<std::int16_t>(content) != 0};
    case VarType::Integer: return {Get<std::int32_t>(content)};
    case VarType::Int64: return {Get<std::int64_t>(content)};
    case VarType::Double: return {Get<double>(content)};
    case VarType::Date: return {Variant::Date{Get<double>(content)}};
    case VarType::String: return {ReadAnsiText(AddressAt(content))};
    case VarType::OleStr: return {ReadWideText(AddressAt(content))};
    case VarType::Dispatch: return {InterfaceAt(content)};
    default: RaiseError(ErrorCode::CouldNotCallProc);
    }
}

void NativeMemory::WriteConstEntry(std::byte* at, const Value* element) {
    std::memset(at, 0, kTaggedSize);
    const auto kind = element ? ConstKindOf(element->Base()) : ConstKind::Nil;
    if (!kind)
        return;
    Put(at + kSecondWord, *kind);
    switch (*kind) {
    case ConstKind::Nil: break;
    case ConstKind::Integer: Put(at, GetInt64(*element)); break;
    case ConstKind::Int64: Put(at, Store(*element)); break;
    case ConstKind::Extended: {
        std::byte* number = Allocate(kExtendedSize);
        Put(number, GetReal(*element), kExtendedSize);
        Put(at, number);
        break;
    }
    default: Write(at, *element);
    }
}

// Only into an element that is still of the entry's kind.
void NativeMemory::ReadConstEntry(const std::byte* at, Value* element) {
    const auto kind = Get<ConstKind>(at + kSecondWord);
    if (!element || ConstKindOf(element->Base()) != kind)
        return;
    switch (kind) {
    case ConstKind::Int64: Read(AddressAt(at), *element); break;
    case ConstKind::Extended:
        SetReal(*element, Get<long double>(AddressAt(at), kExtendedSize));
        break;
    default: Read(at, *element);
    }
}

void NativeMemory::WriteInterface(std::byte* at, const InterfacePtr& object) {
    lentObjects_.push_back(object);
    Put<void*>(at, object.get());
}

}  // namespace quillix::script
