#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

// The loops that text conversion and file-name conversion share. The two differ only in what they
// do with what standard UTF-8 cannot express.

namespace quillix::utf8 {

// Reads the sequence of two to four bytes at `next` and steps over it. Overlong forms are refused,
// so no spelling but the plain one gives "/" or NUL.
inline std::optional<char32_t> ReadSequence(const unsigned char*& next, const unsigned char* end,
                                            bool allowSurrogates) {
    const unsigned char lead = *next;
    const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC0 || lead > 0xF4 || end - next < length)
        return std::nullopt;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((next[i] & 0xC0) != 0x80)
            return std::nullopt;
        code = code << 6 | (next[i] & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > QChar::LastValidCodePoint ||
        (QChar::isSurrogate(code) && !allowSurrogates))
        return std::nullopt;
    next += length;
    return code;
}

// `strayByte` gives the unit for a byte outside any sequence. The bytes of a character that
// `refused` names are read as stray bytes too, though their sequence is sound.
template <typename StrayByte, typename Refused>
QString Decode(QByteArrayView bytes, bool allowSurrogates, StrayByte strayByte, Refused refused) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    const auto* next = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = next + bytes.size();
    while (next != end) {
        const auto* const start = next;
        if (*next < 0x80) {
            *out++ = QChar(*next++);
        } else if (const auto code = ReadSequence(next, end, allowSurrogates);
                   code && !refused(*code)) {
            for (const char16_t unit : QChar::fromUcs4(*code))
                *out++ = unit;
        } else {
            next = start;
            *out++ = strayByte(*next++);
        }
    }
    text.truncate(out - text.constData());
    return text;
}

template <typename StrayByte>
QString Decode(QByteArrayView bytes, bool allowSurrogates, StrayByte strayByte) {
    return Decode(bytes, allowSurrogates, strayByte, [](char32_t) { return false; });
}

inline void WriteSequence(char32_t code, char*& out) {
    const int following = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    *out++ = static_cast<char>(0xFF80 >> following | code >> (6 * following));
    for (int i = following - 1; i >= 0; --i)
        *out++ = static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
}

// `loneSurrogate` writes at most three bytes for one. A high surrogate for which `pairs` is false
// is lone whatever follows it.
template <typename LoneSurrogate, typename Pairs>
QByteArray Encode(QStringView text, LoneSurrogate loneSurrogate, Pairs pairs) {
    char16_t allBits = 0;
    for (const QChar unit : text)
        allBits |= unit.unicode();
    if (allBits < 0x80)
        return text.toLatin1();

    QByteArray bytes(text.size() * 3, Qt::Uninitialized);
    char* out = bytes.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        if (unit.unicode() < 0x80)
            *out++ = unit.toLatin1();
        else if (!unit.isSurrogate())
            WriteSequence(unit.unicode(), out);
        else if (unit.isHighSurrogate() && pairs(unit.unicode()) && i + 1 < text.size() &&
                 text[i + 1].isLowSurrogate())
            WriteSequence(QChar::surrogateToUcs4(unit, text[++i]), out);
        else
            loneSurrogate(unit.unicode(), out);
    }
    bytes.truncate(out - bytes.constData());
    return bytes;
}

template <typename LoneSurrogate>
QByteArray Encode(QStringView text, LoneSurrogate loneSurrogate) {
    return Encode(text, loneSurrogate, [](char16_t) { return true; });
}

}  // namespace quillix::utf8
