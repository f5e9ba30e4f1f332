#include "metatags/Avi.h"

#include "utilities/NumberText.h"

namespace quillix::metatags {
namespace {

constexpr QByteArrayView kSignature = "RIFF";
constexpr qint64 kFrameTimeAt = 32;
constexpr qint64 kTotalFramesAt = 48;
constexpr qint64 kWidthAt = 64;
constexpr qint64 kHeightAt = 68;
constexpr qint64 kHeaderEnd = 92;

constexpr std::uint64_t kSecond = 1'000'000;
constexpr std::uint64_t kMinute = 60 * kSecond;

std::uint64_t Duration(const AviHeader& header, std::uint64_t unit) {
    const std::uint64_t total = std::uint64_t{header.microsecondsPerFrame} * header.totalFrames;
    const std::uint64_t whole = total / unit;
    const std::uint64_t twiceRest = 2 * (total % unit);
    return twiceRest > unit || (twiceRest == unit && whole % 2 == 1) ? whole + 1 : whole;
}

}  // namespace

QString AviHeader::FramesPerSecond(QChar decimalSeparator) const {
    constexpr int kDecimals = 3;
    if (microsecondsPerFrame == 0)
        return {};
    return FormatDecimal(double{kSecond} / microsecondsPerFrame, kDecimals, decimalSeparator);
}

std::uint64_t AviHeader::Minutes() const {
    return Duration(*this, kMinute);
}

std::uint64_t AviHeader::Seconds() const {
    return Duration(*this, kSecond);
}

std::optional<AviHeader> ReadAviHeader(TBufferedFileReader& file) {
    if (file.ReadUpTo(0, kSignature.size()) != kSignature || file.Size() < kHeaderEnd)
        return std::nullopt;
    file.SetBigEndian(false);
    return AviHeader{file.ReadLongAt(kFrameTimeAt), file.ReadLongAt(kTotalFramesAt),
                     file.ReadLongAt(kWidthAt), file.ReadLongAt(kHeightAt)};
}

}  // namespace quillix::metatags
