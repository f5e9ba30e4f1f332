#include "unicode/runtime/WideBuffers.h"

#include <limits>
#include <string>

#include <QtEndian>

namespace quillix {
namespace {

using Units = std::char_traits<char16_t>;

constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

const char16_t* Terminated(const QString& text) {
    return reinterpret_cast<const char16_t*>(text.utf16());
}

std::size_t LengthUpTo(const char16_t* text, std::size_t maxLength) {
    std::size_t length = 0;
    while (length < maxLength && text[length])
        ++length;
    return length;
}

}  // namespace

WideBuffer WStrAlloc(std::size_t size) {
    return std::make_unique<char16_t[]>(size);
}

WideBuffer WStrNew(const char16_t* text) {
    if (!text)
        return nullptr;
    WideBuffer copy = WStrAlloc(WStrLen(text) + 1);
    WStrCopy(copy.get(), text);
    return copy;
}

std::size_t WStrLen(const char16_t* text) {
    return Units::length(text);
}

const char16_t* WStrEnd(const char16_t* text) {
    return text + WStrLen(text);
}

const char16_t* WStrScan(const char16_t* text, char16_t character) {
    return Units::find(text, WStrLen(text) + 1, character);
}

const QChar* WLastChar(const QString& text) {
    return text.isEmpty() ? nullptr : text.constData() + text.size() - 1;
}

char16_t* WStrMove(char16_t* dest, const char16_t* source, std::size_t count) {
    return Units::move(dest, source, count);
}

char16_t* WStrCopy(char16_t* dest, const char16_t* source) {
    return WStrLCopy(dest, source, kNoLimit);
}

char16_t* WStrLCopy(char16_t* dest, const char16_t* source, std::size_t maxLength) {
    const std::size_t length = LengthUpTo(source, maxLength);
    WStrMove(dest, source, length)[length] = u'\0';
    return dest;
}

char16_t* WStrPCopy(char16_t* dest, const QString& source) {
    return WStrCopy(dest, Terminated(source));
}

char16_t* WStrPLCopy(char16_t* dest, const QString& source, std::size_t maxLength) {
    return WStrLCopy(dest, Terminated(source), maxLength);
}

QString WideStringFromBuffer(const char16_t* text, qsizetype count) {
    return QString(reinterpret_cast<const QChar*>(text), count);
}

const char16_t* PWideCharOrNil(const QString& text) {
    return text.isEmpty() ? nullptr : Terminated(text);
}

const char* PAnsiCharOrNil(const QByteArray& text) {
    return text.isEmpty() ? nullptr : text.constData();
}

void StrSwapByteOrder(char16_t* text) {
    qbswap<sizeof(char16_t)>(text, static_cast<qsizetype>(WStrLen(text)), text);
}

void TBufferedWideString::AddBuffer(const char16_t* text, std::size_t maxLength) {
    buffer_ += QStringView(text, static_cast<qsizetype>(LengthUpTo(text, maxLength)));
}

const char16_t* TBufferedWideString::BuffPtr() const {
    return Terminated(buffer_);
}

}  // namespace quillix
