#pragma once

#include <cstdint>
#include <optional>

#include <QChar>
#include <QString>

#include "metatags/BufferedFileReader.h"

namespace quillix::metatags {

struct AviHeader {
    std::uint32_t microsecondsPerFrame;
    std::uint32_t totalFrames;
    std::uint32_t width;
    std::uint32_t height;

    // With up to three decimals; empty when the frame time is 0.
    QString FramesPerSecond(QChar decimalSeparator) const;
    // Rounded to the nearest, halves to even.
    std::uint64_t Minutes() const;
    std::uint64_t Seconds() const;
};

// Nothing for a file that is not RIFF or ends within the main header.
std::optional<AviHeader> ReadAviHeader(TBufferedFileReader& file);

}  // namespace quillix::metatags
