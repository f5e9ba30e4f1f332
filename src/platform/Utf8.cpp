#include "platform/Utf8.h"

#include "platform/Utf8Sequence.h"

namespace quillix {

QByteArray Narrow(QStringView text) {
    return utf8::Encode(text, utf8::WriteSequence);
}

QString Widen(QByteArrayView bytes) {
    return utf8::Decode(bytes, true, FromWindows1252);
}

std::optional<QString> DecodeUtf8(QByteArrayView bytes) {
    bool valid = true;
    QString text = utf8::Decode(bytes, true, [&](unsigned char) {
        valid = false;
        return u'\0';
    });
    return valid ? std::optional(std::move(text)) : std::nullopt;
}

char16_t FromWindows1252(unsigned char byte) {
    // Only these 32 differ from Latin-1. The five that the page leaves out keep their codes.
    constexpr char16_t kFrom80[] = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
    static_assert(std::size(kFrom80) == 0x20 + 1);
    return byte >= 0x80 && byte < 0xA0 ? kFrom80[byte - 0x80] : byte;
}

}  // namespace quillix
