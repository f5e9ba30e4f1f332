#pragma once

#include <cstddef>
#include <memory>

#include <QString>

// Zero-terminated wide text, for the places where it is handed to or taken from foreign code.

namespace quillix {

using WideBuffer = std::unique_ptr<char16_t[]>;

WideBuffer WStrAlloc(std::size_t size);
// Null for null.
WideBuffer WStrNew(const char16_t* text);
inline void WStrDispose(WideBuffer& buffer) {
    buffer.reset();
}

std::size_t WStrLen(const char16_t* text);
const char16_t* WStrEnd(const char16_t* text);
// The terminator can be found too. Null when the character is absent.
const char16_t* WStrScan(const char16_t* text, char16_t character);
// Null for an empty text.
const QChar* WLastChar(const QString& text);

// All return `dest`. The ranges of a move may overlap; a copy ends with a terminator, which
// `maxLength` does not count.
char16_t* WStrMove(char16_t* dest, const char16_t* source, std::size_t count);
char16_t* WStrCopy(char16_t* dest, const char16_t* source);
char16_t* WStrLCopy(char16_t* dest, const char16_t* source, std::size_t maxLength);
char16_t* WStrPCopy(char16_t* dest, const QString& source);
char16_t* WStrPLCopy(char16_t* dest, const QString& source, std::size_t maxLength);

// `count` units, or all up to the terminator for -1.
QString WideStringFromBuffer(const char16_t* text, qsizetype count);
// Null for an empty text.
const char16_t* PWideCharOrNil(const QString& text);
const char* PAnsiCharOrNil(const QByteArray& text);

// Swaps the two bytes of each unit before the terminator.
void StrSwapByteOrder(char16_t* text);

// Text that is collected piece by piece.
class TBufferedWideString {
public:
    void Clear() { buffer_.resize(0); }
    void AddChar(QChar character) { buffer_ += character; }
    void AddString(const QString& text) { buffer_ += text; }
    void AddBuffer(const char16_t* text, std::size_t maxLength);

    // Up to the first U+0000.
    QString Value() const { return WideStringFromBuffer(BuffPtr(), -1); }
    const char16_t* BuffPtr() const;

private:
    QString buffer_;
};

}  // namespace quillix
