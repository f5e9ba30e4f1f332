#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "regex/Program.h"
#include "regex/RegexError.h"

namespace quillix::regex {

// A class lists every member of its ranges, so a short pattern can ask for a large program.
inline constexpr int kMaxProgramSize = 1 << 21;

struct Bounds {
    int min = 0;
    int max = kUnbounded;
};

// The parse position in a pattern, and the parts of the syntax that do not nest.
class PatternReader {
public:
    // A NUL ends the pattern.
    explicit PatternReader(std::u16string_view pattern)
        : pattern_(pattern.substr(0, pattern.find(u'\0'))) {}

    std::u16string_view Rest() const { return pattern_.substr(position_); }
    bool AtEnd() const { return position_ == pattern_.size(); }
    // 0 beyond the end.
    char16_t Peek(std::size_t ahead = 0) const {
        return position_ + ahead < pattern_.size() ? pattern_[position_ + ahead] : u'\0';
    }
    bool NextIsOneOf(std::u16string_view characters, std::size_t ahead = 0) const {
        return characters.find(Peek(ahead)) != characters.npos;
    }

    char16_t Take() { return pattern_[position_++]; }
    bool Accept(char16_t character);
    void Skip(std::size_t count);
    void SkipAll(std::u16string_view characters) { Skip(Rest().find_first_not_of(characters)); }
    void SkipTo(std::u16string_view characters) { Skip(Rest().find_first_of(characters)); }

    // After a backslash: the character that the escape stands for.
    char16_t ReadEscapedCharacter();
    // At a "{": the counts. Reads nothing if the brace does not open a quantifier.
    std::optional<Bounds> ReadBraces();
    // After "[" or "[^": the members, through the closing "]".
    std::u16string ReadClass(bool cyrillicRanges);

    [[noreturn]] void Fail(RegexError code) const;

private:
    char16_t ReadHexCode();
    int ReadHexDigit();
    std::optional<int> ReadCount();
    char16_t ReadClassCharacter();
    bool AtRangeDash() const;

    std::u16string_view pattern_;
    std::size_t position_ = 0;
};

}  // namespace quillix::regex
