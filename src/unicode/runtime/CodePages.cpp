#include "unicode/runtime/CodePages.h"

#include <iconv.h>

#include <cerrno>
#include <memory>
#include <optional>

#include "platform/Utf16.h"
#include "unicode/runtime/Utf7.h"

namespace quillix {
namespace {

constexpr char kWideEncoding[] = "UTF-16LE";

QByteArray EncodingName(int codePage) {
    constexpr int kIso8859 = 28590;
    if (codePage > kIso8859 && codePage <= kIso8859 + 16)
        return "ISO-8859-" + QByteArray::number(codePage - kIso8859);
    switch (codePage) {
    case 1200: return "UTF-16LE";
    case 1201: return "UTF-16BE";
    case 10000: return "MACINTOSH";
    case 20127: return "ASCII";
    case 20866: return "KOI8-R";
    case 21866: return "KOI8-U";
    case 51932: return "EUC-JP";
    case 51949: return "EUC-KR";
    case 54936: return "GB18030";
    default: return "CP" + QByteArray::number(codePage);
    }
}

// Nothing when the C library lacks an encoding. A unit of `unitSize` input bytes that cannot be
// converted becomes `replacement`.
std::optional<QByteArray> Convert(QByteArrayView input, const char* from, const char* to,
                                  std::size_t unitSize, QByteArrayView replacement) {
    iconv_t opened = iconv_open(to, from);
    if (opened == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    const std::unique_ptr<void, int (*)(iconv_t)> converter(opened, iconv_close);

    QByteArray output;
    char* next = const_cast<char*>(input.data());
    std::size_t left = input.size();
    for (bool flushed = false; !flushed;) {
        char block[1024];
        char* end = block;
        std::size_t room = sizeof block;
        flushed = left == 0;
        const std::size_t result = iconv(opened, flushed ? nullptr : &next, &left, &end, &room);
        const bool stuck = result == static_cast<std::size_t>(-1) && errno != E2BIG && !flushed;
        output.append(block, end - block);
        if (stuck) {
            output += replacement;
            next += unitSize;
            left -= unitSize;
        }
    }
    return output;
}

}  // namespace

QString StringToWideStringEx(QByteArrayView bytes, int codePage) {
    switch (codePage) {
    case DefaultSystemCodePage: return Widen(bytes);
    case kCodePageUtf7: return UTF7ToWideString(bytes);
    case kCodePageUtf8: return UTF8ToWideString(bytes);
    default:
        const auto units =
            Convert(bytes, EncodingName(codePage), kWideEncoding, 1, Utf16Bytes(u"\uFFFD"));
        return units ? FromUtf16Bytes(*units) : Widen(bytes);
    }
}

QByteArray WideStringToStringEx(QStringView text, int codePage) {
    switch (codePage) {
    case DefaultSystemCodePage:
    case kCodePageUtf8: return Narrow(text);
    case kCodePageUtf7: return WideStringToUTF7(text);
    default:
        const auto bytes = Convert(Utf16Bytes(text), kWideEncoding, EncodingName(codePage), 2, "?");
        return bytes ? *bytes : Narrow(text);
    }
}

QChar KeyUnicode(char16_t code) {
    return code < 0x100 ? FromWindows1252(static_cast<unsigned char>(code)) : code;
}

QByteArray ToShortString(QStringView text) {
    constexpr qsizetype kMaxLength = 255;
    const QByteArray bytes = Narrow(text.left(kMaxLength + 1));
    qsizetype length = kMaxLength;
    while (length < bytes.size() && (bytes[length] & 0xC0) == 0x80)
        --length;
    return bytes.left(length);
}

}  // namespace quillix
