#pragma once

#include <cstdint>
#include <initializer_list>

namespace quillix {

// A set of enumerators, kept as one bit each. An enumerator's value is its bit number.
template <typename Enum, typename Storage = std::uint32_t>
class EnumSet {
public:
    constexpr EnumSet() = default;
    constexpr EnumSet(std::initializer_list<Enum> members) {
        for (const Enum member : members)
            Include(member);
    }

    static constexpr EnumSet FromBits(std::uint64_t bits) {
        EnumSet set;
        set.bits_ = static_cast<Storage>(bits);
        return set;
    }
    constexpr Storage Bits() const { return bits_; }

    constexpr bool Empty() const { return bits_ == 0; }
    constexpr bool Has(Enum member) const { return (bits_ & Bit(member)) != 0; }
    constexpr bool HasAny(EnumSet members) const { return (bits_ & members.bits_) != 0; }
    constexpr bool HasAll(EnumSet members) const { return (*this & members) == members; }

    constexpr void Include(Enum member) { bits_ |= Bit(member); }
    constexpr void Exclude(Enum member) { bits_ &= static_cast<Storage>(~Bit(member)); }
    constexpr void Set(Enum member, bool present) { present ? Include(member) : Exclude(member); }

    constexpr EnumSet operator+(EnumSet other) const { return FromBits(bits_ | other.bits_); }
    constexpr EnumSet operator-(EnumSet other) const { return FromBits(bits_ & ~other.bits_); }
    constexpr EnumSet operator&(EnumSet other) const { return FromBits(bits_ & other.bits_); }
    constexpr EnumSet operator^(EnumSet other) const { return FromBits(bits_ ^ other.bits_); }
    constexpr EnumSet operator+(Enum member) const { return *this + EnumSet{member}; }
    constexpr EnumSet operator-(Enum member) const { return *this - EnumSet{member}; }
    constexpr EnumSet& operator+=(EnumSet other) { return *this = *this + other; }
    constexpr EnumSet& operator-=(EnumSet other) { return *this = *this - other; }
    constexpr bool operator==(const EnumSet&) const = default;

private:
    static constexpr Storage Bit(Enum member) {
        return static_cast<Storage>(Storage{1} << static_cast<unsigned>(member));
    }

    Storage bits_ = 0;
};

}  // namespace quillix
