#pragma once

#include <cstdint>

#include <QChar>

namespace quillix {

// The bits of a class word.
inline constexpr std::uint16_t C1_UPPER = 0x0001;
inline constexpr std::uint16_t C1_LOWER = 0x0002;
inline constexpr std::uint16_t C1_DIGIT = 0x0004;
inline constexpr std::uint16_t C1_SPACE = 0x0008;
inline constexpr std::uint16_t C1_PUNCT = 0x0010;  // symbols too
inline constexpr std::uint16_t C1_CNTRL = 0x0020;
inline constexpr std::uint16_t C1_BLANK = 0x0040;
inline constexpr std::uint16_t C1_XDIGIT = 0x0080;
inline constexpr std::uint16_t C1_ALPHA = 0x0100;

std::uint16_t GetWideCharType(QChar unit);
// The same for the query CT_CTYPE1, the only one there is; any other raises EOSError.
std::uint16_t GetWideCharType(QChar unit, int infoType);

inline bool IsWideCharUpper(QChar unit) {
    return GetWideCharType(unit) & C1_UPPER;
}
inline bool IsWideCharLower(QChar unit) {
    return GetWideCharType(unit) & C1_LOWER;
}
inline bool IsWideCharDigit(QChar unit) {
    return GetWideCharType(unit) & C1_DIGIT;
}
inline bool IsWideCharSpace(QChar unit) {
    return GetWideCharType(unit) & C1_SPACE;
}
inline bool IsWideCharPunct(QChar unit) {
    return GetWideCharType(unit) & C1_PUNCT;
}
inline bool IsWideCharCntrl(QChar unit) {
    return GetWideCharType(unit) & C1_CNTRL;
}
inline bool IsWideCharBlank(QChar unit) {
    return GetWideCharType(unit) & C1_BLANK;
}
inline bool IsWideCharXDigit(QChar unit) {
    return GetWideCharType(unit) & C1_XDIGIT;
}
inline bool IsWideCharAlpha(QChar unit) {
    return GetWideCharType(unit) & C1_ALPHA;
}
inline bool IsWideCharAlphaNumeric(QChar unit) {
    return GetWideCharType(unit) & (C1_ALPHA | C1_DIGIT);
}

inline bool IsWordBoundaryChar(QChar unit) {
    return unit.isNull() || (GetWideCharType(unit) & (C1_SPACE | C1_PUNCT));
}

}  // namespace quillix
