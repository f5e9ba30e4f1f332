#pragma once

#include <bitset>
#include <string>
#include <string_view>

// A character is one UTF-16 unit throughout the engine, and only ASCII letters have a case.

namespace quillix::regex {

inline constexpr std::u16string_view kDigits = u"0123456789";
inline constexpr std::u16string_view kSpaceCharacters = u" \t\n\r\f";
inline constexpr std::u16string_view kWordCharacters =
    u"0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_";
inline constexpr std::u16string_view kLineSeparators = u"\r\n\v\f\u2028\u2029\x85";

constexpr bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

constexpr char16_t FoldCase(char16_t c) {
    return c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c;
}

constexpr char16_t InvertCase(char16_t c) {
    return c >= u'a' && c <= u'z' ? c - u'a' + u'A' : FoldCase(c);
}

constexpr bool IsWordCharacter(char16_t c) {
    return IsDigit(c) || InvertCase(c) != c || c == u'_';
}

constexpr bool IsLineSeparator(char16_t c) {
    return kLineSeparators.find(c) != kLineSeparators.npos;
}

// Two characters that together end one line.
struct SeparatorPair {
    char16_t head = u'\r';
    char16_t tail = u'\n';

    bool operator==(const SeparatorPair&) const = default;
};

using AsciiSet = std::bitset<128>;

// Membership is a bit test for ASCII and a binary search for the rest.
class CharacterSet {
public:
    CharacterSet() = default;
    explicit CharacterSet(std::u16string_view members, bool ignoreCase = false);

    CharacterSet Complement() &&;
    // Takes out the NUL, which only a repeat of any character may pass.
    CharacterSet WithoutNul() &&;

    bool Contains(char16_t c) const { return c < ascii_.size() ? ascii_[c] : ContainsOther(c); }
    const AsciiSet& AsciiMembers() const { return ascii_; }

private:
    bool ContainsOther(char16_t c) const;

    AsciiSet ascii_;
    std::u16string others_;  // sorted
    bool othersExcluded_ = false;
};

}  // namespace quillix::regex
