#include "platform/FileName.h"

#include <algorithm>

#include "platform/Utf8Sequence.h"

namespace quillix {
namespace {

constexpr char16_t kEscapeBase = 0xDA00;

bool IsEscape(char16_t unit) {
    return unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF;
}

// The characters whose first unit would be an escape.
bool BeginsLikeAnEscape(char32_t code) {
    return QChar::requiresSurrogates(code) && IsEscape(QChar::highSurrogate(code));
}

}  // namespace

QString DecodeFileName(QByteArrayView bytes) {
    return utf8::Decode(
        bytes, false, [](unsigned char byte) { return QChar(kEscapeBase + byte); },
        BeginsLikeAnEscape);
}

std::optional<QByteArray> EncodeFileName(QStringView name) {
    bool valid = true;
    const auto escape = [&](char16_t unit, char*& out) {
        valid = valid && IsEscape(unit);
        *out++ = static_cast<char>(unit - kEscapeBase);
    };
    QByteArray bytes = utf8::Encode(name, escape, [](char16_t high) { return !IsEscape(high); });
    if (!valid || bytes.contains('\0'))
        return std::nullopt;
    return bytes;
}

bool IsEncodableFileName(QStringView name) {
    const auto isSuspect = [](QChar unit) { return unit.isNull() || unit.isSurrogate(); };
    return std::none_of(name.begin(), name.end(), isSuspect) || EncodeFileName(name).has_value();
}

}  // namespace quillix
