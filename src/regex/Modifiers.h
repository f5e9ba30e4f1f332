#pragma once

#include <cstdint>

#include <QStringView>

namespace quillix::regex {

enum class Modifier {
    IgnoreCase = 1,  // i
    CyrillicRanges,  // r: a range over the whole Russian alphabet includes yo
    DotMatchesAll,   // s
    Greedy,          // g
    MultiLine,       // m
    Extended,        // x: blanks and # comments are ignored
};

class Modifiers {
public:
    bool Has(Modifier modifier) const { return (bits_ & Bit(modifier)) != 0; }
    void Set(Modifier modifier, bool on) {
        bits_ = on ? bits_ | Bit(modifier) : bits_ & ~Bit(modifier);
    }

    bool operator==(const Modifiers&) const = default;

private:
    static constexpr std::uint32_t Bit(Modifier modifier) {
        return 1U << (static_cast<int>(modifier) - 1);
    }

    std::uint32_t bits_ =
        Bit(Modifier::CyrillicRanges) | Bit(Modifier::DotMatchesAll) | Bit(Modifier::Greedy);
};

// Applies a text such as "im-s": letters before a "-" switch on, letters after it switch off.
// Stops with false at an unknown character, and keeps what came before it.
bool ParseModifiersStr(QStringView text, Modifiers& modifiers);

}  // namespace quillix::regex
