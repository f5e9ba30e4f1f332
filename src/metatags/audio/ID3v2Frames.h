#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QByteArray>

#include "metatags/BufferedFileReader.h"

namespace quillix::metatags {

struct ID3v2Header {
    std::uint8_t version;
    std::uint8_t flags;
    qint64 framesEnd;  // a file offset
    qint64 tagSize;
};

// Raises for a file that is shorter than a header.
std::optional<ID3v2Header> ReadID3v2Header(TBufferedFileReader& file);

// Gives `onFrame` the id and the first 500 bytes of each frame that is neither compressed nor
// encrypted, until the padding or a damaged frame. The rest of a frame is skipped.
void ReadID3v2Frames(
    TBufferedFileReader& file, const ID3v2Header& header,
    const std::function<void(const QByteArray& id, const QByteArray& data)>& onFrame);

}  // namespace quillix::metatags
