#include "unicode/runtime/Utf7.h"

#include <cstdint>
#include <string_view>

#include "unicode/runtime/UniErrors.h"

namespace quillix {
namespace {

constexpr std::u16string_view kBase64 =
    u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::u16string_view kDirectMarks = u"'(),-./:? \t\r\n";
constexpr std::u16string_view kOptionalMarks = u"!\"#$%&*;<=>@[]^_`{|}";

bool IsIn(std::u16string_view set, char16_t unit) {
    return set.find(unit) != std::u16string_view::npos;
}

bool MustShift(char16_t unit, bool optional) {
    return unit == u'+' || !(IsIn(kBase64, unit) || IsIn(kDirectMarks, unit) ||
                             (optional && IsIn(kOptionalMarks, unit)));
}

// Bits go in at one width and come out at another.
class BitQueue {
public:
    int Count() const { return count_; }

    void Push(std::uint32_t value, int width) {
        bits_ = bits_ << width | value;
        count_ += width;
    }

    std::uint32_t Pop(int width) {
        count_ -= width;
        const std::uint32_t value = bits_ >> count_;
        bits_ &= (1U << count_) - 1;
        return value;
    }

private:
    std::uint32_t bits_ = 0;
    int count_ = 0;
};

void WriteLetters(BitQueue& bits, QByteArray& bytes) {
    while (bits.Count() >= 6)
        bytes += static_cast<char>(kBase64[bits.Pop(6)]);
}

}  // namespace

QByteArray ConvertUTF16toUTF7(QStringView text, Utf7Options options) {
    QByteArray bytes;
    const char16_t* next = text.utf16();
    const char16_t* const end = next + text.size();
    while (next != end) {
        if (*next == u'+' || !MustShift(*next, options.optional)) {
            bytes += static_cast<char>(*next);
            if (*next++ == u'+')
                bytes += '-';
            continue;
        }
        bytes += '+';
        BitQueue bits;
        for (; next != end && MustShift(*next, options.optional); ++next) {
            bits.Push(*next, 16);
            WriteLetters(bits, bytes);
        }
        bits.Push(0, (6 - bits.Count()) % 6);
        WriteLetters(bits, bytes);
        if (options.verbose || (next != end && (IsIn(kBase64, *next) || *next == u'-')))
            bytes += '-';
    }
    return bytes;
}

bool ConvertUTF7toUTF16(QByteArrayView bytes, QString& text) {
    text.clear();
    bool valid = true;
    const auto* next = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = next + bytes.size();
    while (next != end) {
        if (const unsigned char byte = *next++; byte != '+') {
            text += QChar(byte);
            valid = valid && byte < 0x80;
            continue;
        }
        if (next != end && *next == '-') {
            text += u'+';
            ++next;
            continue;
        }
        const qsizetype lengthBefore = text.size();
        BitQueue bits;
        for (; next != end && IsIn(kBase64, *next); ++next) {
            bits.Push(kBase64.find(*next), 6);
            if (bits.Count() >= 16)
                text += QChar(bits.Pop(16));
        }
        valid = valid && text.size() > lengthBefore && bits.Pop(bits.Count()) == 0;
        next += next != end && *next == '-';
    }
    return valid;
}

QString UTF7ToWideString(QByteArrayView bytes) {
    QString text;
    if (!ConvertUTF7toUTF16(bytes, text))
        throw EUniGeneralError("Invalid UTF7");
    return text;
}

}  // namespace quillix
