#pragma once

// A script's variable, stack item, field or element.
//
// A value knows its own type, and always holds the content that belongs to that type. Scalars and
// texts lie in the value itself, so a temporary costs no allocation. Fields and elements lie in a
// Block: a record or static array owns its block, dynamic arrays share theirs.
//
// No address of a value is ever stored. A pointer names a block and an index and is checked at each
// use, so a block may grow, shrink or die while pointers into it remain.

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include <QByteArray>
#include <QString>

#include "script/runtime/values/Interface.h"
#include "script/runtime/values/TypeRec.h"
#include "script/runtime/values/Variant.h"

namespace quillix::script {

class Block;
using BlockPtr = std::shared_ptr<Block>;
using SetBits = std::bitset<kMaxSetBits>;

struct Currency {
    std::int64_t scaled = 0;  // by kCurrencyScale
};

// A procedure of the program, or with number 0 a native one. All zeros is nil.
struct ProcPointer {
    std::uint32_t number = 0;
    NativeAddress code = nullptr;
    void* self = nullptr;

    bool operator==(const ProcPointer&) const = default;
};

struct Reference {
    std::weak_ptr<Block> owner;
    Block* block = nullptr;  // valid while the owner has not expired
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // of the block
};

// Content by base type:
//   integers  std::int64_t, cut to the type        Char, WideChar   char16_t
//   reals     long double, rounded to the type     Currency         Currency
//   string, PChar  QByteArray                      WideString       QString
//   set       SetBits                              Variant          Variant
//   procedure pointer  ProcPointer                 class, interface InterfacePtr
//   record, static array, array  BlockPtr, null for an empty dynamic array
//   pointer   Reference, or a BlockPtr of one value when it owns its target
class Value {
public:
    // The empty value: zero, no text, no elements.
    explicit Value(const TScriptTypeRec& type = PlainIntegerType());
    Value(Value&&) noexcept;
    Value& operator=(Value&&) noexcept;
    ~Value();

    const TScriptTypeRec& Type() const { return *type_; }
    BaseType Base() const { return type_->BaseType; }

    template <typename Content>
    bool Holds() const {
        return std::holds_alternative<Content>(content_);
    }
    template <typename Content>
    Content& As() {
        return std::get<Content>(content_);
    }
    template <typename Content>
    const Content& As() const {
        return std::get<Content>(content_);
    }
    bool IsInteger() const { return Holds<std::int64_t>(); }

    // Makes this the empty value of another type.
    void Reset(const TScriptTypeRec& type) {
        if (type.IsInteger && IsInteger()) {
            type_ = &type;
            As<std::int64_t>() = 0;
        } else {
            Rebuild(type);
        }
    }

    // Makes this the empty value of its type. A record or static array keeps its block.
    void MakeEmpty();

    // Takes the content of a value of the same type. Fields and static elements are copied in
    // place.
    void CopyFrom(const Value& source);
    Value Clone() const;

    // The fields or elements; null for any other value, and for an empty dynamic array.
    Block* Parts() const;
    std::size_t PartCount() const;

    // For pointers. The target is null when there is none, or when it is gone.
    Reference Referent() const;
    Value* Target() const;
    void PointTo(Reference target) { content_ = std::move(target); }
    void PointToCopy(const Value& source, ValueBudget& budget);

private:
    void Rebuild(const TScriptTypeRec& type);

    const TScriptTypeRec* type_;
    std::variant<std::int64_t, char16_t, long double, Currency, QByteArray, QString, SetBits,
                 Variant, ProcPointer, InterfacePtr, BlockPtr, Reference>
        content_;
};

// A row of values, paid for from a program's budget.
class Block : public std::enable_shared_from_this<Block> {
public:
    explicit Block(ValueBudget& budget) : budget_(budget) {}
    ~Block() { budget_.GiveBack(values_.size()); }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    std::size_t Size() const { return values_.size(); }
    Value* Data() { return values_.data(); }
    Value& operator[](std::size_t index) { return values_[index]; }
    auto begin() { return values_.begin(); }
    auto end() { return values_.end(); }

    Reference ReferenceTo(std::size_t index) {
        return {weak_from_this(), this, static_cast<std::uint32_t>(index), generation_};
    }
    // Null when the element is cut off, or when the block has been emptied since.
    Value* Find(const Reference& target) {
        const bool isThere = target.generation == generation_ && target.index < Size();
        return isThere ? &values_[target.index] : nullptr;
    }
    ValueBudget& Budget() const { return budget_; }

    void Reserve(std::size_t size) { values_.reserve(size); }
    void Append(Value value);
    // Empties each value, for another use of the block.
    void MakeEmpty();
    // New values are empty ones of the type.
    void Resize(std::size_t size, const TScriptTypeRec& type);

private:
    ValueBudget& budget_;
    std::vector<Value> values_;
    std::uint32_t generation_ = 0;
};

// These raise "Invalid array" for anything but a dynamic array. An array that shares its elements
// gets its own before its length is set.
std::size_t GetArrayLength(const Value& array);
void SetArrayLength(Value& array, std::int64_t length);

}  // namespace quillix::script
