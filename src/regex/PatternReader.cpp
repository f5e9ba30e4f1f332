#include "regex/PatternReader.h"

#include <algorithm>

#include "regex/Characters.h"

namespace quillix::regex {
namespace {

constexpr std::size_t kMaxCountDigits = 8;
constexpr std::u16string_view kHexDigits = u"0123456789abcdef";
constexpr int kHexBase = 16;
constexpr int kMaxCharacter = 0xFFFF;

constexpr std::u16string_view kLowerCyrillic = u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя";
constexpr std::u16string_view kUpperCyrillic = u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";

// The members that \d, \w and \s give a class. Empty for any other letter.
std::u16string_view ListNamedBy(char16_t letter) {
    switch (letter) {
    case u'd': return kDigits;
    case u'w': return kWordCharacters;
    case u's': return kSpaceCharacters;
    default: return {};
    }
}

// Yo lies outside the block of the other letters, so a plain range would miss it.
bool AddCyrillicRange(char16_t first, char16_t last, std::u16string& members) {
    const bool lower = first == kLowerCyrillic.front();
    const bool upper = last == kUpperCyrillic.back();
    const bool isAlphabet =
        lower ? upper || last == kLowerCyrillic.back() : upper && first == kUpperCyrillic.front();
    if (!isAlphabet)
        return false;
    members.pop_back();  // `first`, which was read as a single member
    if (lower)
        members += kLowerCyrillic;
    if (upper)
        members += kUpperCyrillic;
    return true;
}

}  // namespace

bool PatternReader::Accept(char16_t character) {
    if (Peek() != character)
        return false;
    ++position_;
    return true;
}

void PatternReader::Skip(std::size_t count) {
    position_ += std::min(count, Rest().size());
}

void PatternReader::Fail(RegexError code) const {
    throw ERegex(code, static_cast<int>(position_));
}

char16_t PatternReader::ReadEscapedCharacter() {
    switch (const char16_t letter = Take()) {
    case u't': return u'\t';
    case u'n': return u'\n';
    case u'r': return u'\r';
    case u'f': return u'\f';
    case u'a': return u'\a';
    case u'e': return u'\x1B';
    case u'x': return ReadHexCode();
    default: return letter;
    }
}

char16_t PatternReader::ReadHexCode() {
    if (!Accept(u'{')) {
        const int high = ReadHexDigit();
        return static_cast<char16_t>(high * kHexBase + ReadHexDigit());
    }
    int code = 0;
    while (!Accept(u'}')) {
        if (!AtEnd() && code > kMaxCharacter / kHexBase)
            Fail(RegexError::HexCodeTooBig);
        code = code * kHexBase + ReadHexDigit();
    }
    return static_cast<char16_t>(code);
}

int PatternReader::ReadHexDigit() {
    if (AtEnd())
        Fail(RegexError::NoHexCode);
    const std::size_t digit = kHexDigits.find(FoldCase(Peek()));
    if (digit == kHexDigits.npos)
        Fail(RegexError::BadHexDigit);
    Skip(1);
    return static_cast<int>(digit);
}

std::optional<Bounds> PatternReader::ReadBraces() {
    PatternReader ahead = *this;
    ahead.Skip(1);
    ahead.SkipAll(kDigits);
    if (ahead.Accept(u','))
        ahead.SkipAll(kDigits);
    if (!IsDigit(Peek(1)) || ahead.Peek() != u'}')
        return std::nullopt;

    Skip(1);
    Bounds bounds;
    bounds.min = ReadCount().value_or(0);
    bounds.max = Accept(u',') ? ReadCount().value_or(kUnbounded) : bounds.min;
    if (bounds.min > bounds.max)
        Fail(RegexError::MinAboveMax);
    Skip(1);
    return bounds;
}

std::optional<int> PatternReader::ReadCount() {
    const std::u16string_view digits = Rest().substr(0, Rest().find_first_not_of(kDigits));
    if (digits.empty())
        return std::nullopt;
    Skip(digits.size());
    if (digits.size() > kMaxCountDigits)
        Fail(RegexError::CountTooBig);
    return QStringView(digits).toInt();
}

std::u16string PatternReader::ReadClass(bool cyrillicRanges) {
    std::u16string members;
    do {  // a "]" in first place is a member
        if (AtEnd())
            Fail(RegexError::UnclosedClass);
        if (members.size() > kMaxProgramSize)
            Fail(RegexError::PatternTooBig);
        if (Peek() == u'\\' && !ListNamedBy(Peek(1)).empty()) {
            members += ListNamedBy(Peek(1));
            Skip(2);
            continue;
        }
        const char16_t first = ReadClassCharacter();
        members += first;
        if (!AtRangeDash())
            continue;
        Skip(1);
        const char16_t last = ReadClassCharacter();
        if (cyrillicRanges && AddCyrillicRange(first, last, members))
            continue;
        if (first > last)
            Fail(RegexError::InvalidRange);
        for (int member = first + 1; member <= last; ++member)
            members += static_cast<char16_t>(member);
    } while (!Accept(u']'));

    // No class matches a NUL, and in the program it would cut off the members after it.
    std::erase(members, u'\0');
    return members;
}

char16_t PatternReader::ReadClassCharacter() {
    if (!Accept(u'\\'))
        return Take();
    if (AtEnd())
        Fail(RegexError::TrailingBackslashInClass);
    return ReadEscapedCharacter();
}

bool PatternReader::AtRangeDash() const {
    if (Peek() != u'-' || Peek(1) == u']' || Peek(1) == u'\0')
        return false;
    return Peek(1) != u'\\' || !NextIsOneOf(u"dDsSwW", 2);
}

}  // namespace quillix::regex
