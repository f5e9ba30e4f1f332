#pragma once

// Script values as native code sees them. It never gets the address of a value: it gets an image,
// which is read back afterwards. All images of one call live until that call ends.
//
//   integer, character, real   the C type of that size; Currency is its scaled 64-bit integer
//   string, PChar              char*, NUL-terminated      WideString   char16_t*, likewise
//   record, static array       the parts, one after another, without padding
//   dynamic array              the address of the elements (null for none), with a 32-bit count
//                              just before them
//   set                        its bytes                  procedure    a C function pointer
//   class, interface           IUnknown*
//   Variant                    16 bytes: a 16-bit VarType, and the content at offset 8
//   element of array of const  16 bytes: a word or an address, and a 32-bit kind at offset 8

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/Interruption.h"
#include "script/runtime/Limits.h"
#include "script/runtime/values/Value.h"

namespace quillix::script {

class Callbacks;

// Whatever has no image raises "Could not call proc".
class NativeMemory {
public:
    explicit NativeMemory(Callbacks& callbacks) : callbacks_(callbacks) {}

    // A new image.
    std::byte* Store(const Value& value);
    // A new word that holds an address.
    std::byte* StoreAddress(const void* address);
    // A new image of an array's elements, with their count before them.
    std::byte* StoreParts(const Value& array);

    // These give the address just after the image.
    std::byte* Write(std::byte* at, const Value& value);
    const std::byte* Read(const std::byte* at, Value& value);
    const std::byte* ReadParts(const std::byte* at, Value& whole);

    // What making and reading the images has cost so far (see kMaxWorkPerRun): each value, each
    // text besides, which takes a block of its own, and the bytes of the texts copied into images.
    std::int64_t WorkOfValues() const {
        return valuesMoved_ * kNativeValueWork + textsMoved_ * kNativeTextWork;
    }
    std::int64_t TextBytesCopied() const { return textBytesCopied_; }

private:
    std::byte* Allocate(std::size_t size);
    std::byte* WriteParts(std::byte* at, const Value& whole);
    void ReadArray(const std::byte* elements, Value& array);

    const std::byte* StoreText(const void* text, qsizetype length, std::size_t unitSize);
    const std::byte* StoreText(const QByteArray& text);
    const std::byte* StoreText(const QString& text);
    QByteArray ReadAnsiText(const std::byte* at) const;
    QString ReadWideText(const std::byte* at) const;

    void WriteVariant(std::byte* at, const Variant& variant);
    Variant ReadVariant(const std::byte* at) const;
    void WriteConstEntry(std::byte* at, const Value* element);
    void ReadConstEntry(const std::byte* at, Value* element);
    void WriteInterface(std::byte* at, const InterfacePtr& object);

    Callbacks& callbacks_;
    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::size_t allocated_ = 0;
    // The texts and arrays made here. A text of ours keeps its length, whatever NULs it holds.
    std::unordered_map<const std::byte*, qsizetype> lengths_;
    std::vector<InterfacePtr> lentObjects_;
    std::int64_t valuesMoved_ = 0;
    std::int64_t textsMoved_ = 0;
    std::int64_t textBytesCopied_ = 0;
    InterruptionPoll poll_;
};

}  // namespace quillix::script
