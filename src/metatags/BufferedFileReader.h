#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include <QByteArray>
#include <QString>

#include "platform/Stream.h"

namespace quillix::metatags {

// Random access to a file through one cached block. Every format is read through it, so no offset
// or count that a file states can reach past the file's end: such a read raises "Out of bounds".
// The readers of one file share it, and each sets the position and byte order that it needs.
class TBufferedFileReader {
public:
    static constexpr qint64 BufferSize = 4096;

    // Raises the stream's open error.
    explicit TBufferedFileReader(const QString& fileName);
    explicit TBufferedFileReader(std::unique_ptr<TStream> stream);

    qint64 Size() const { return size_; }
    qint64 Position() const { return position_; }
    // Any position is accepted; it is the next read that fails.
    void SetPosition(qint64 position) { position_ = position; }
    void Skip(qint64 count) { position_ += count; }
    void SetBigEndian(bool bigEndian) { bigEndian_ = bigEndian; }

    std::uint8_t ReadByte() { return ReadByteAt(position_); }
    std::uint16_t ReadWord() { return ReadWordAt(position_); }
    std::uint32_t ReadLong() { return ReadLongAt(position_); }
    QByteArray ReadBytes(qint64 count) { return ReadBytesAt(position_, count); }

    // These leave the position behind what they have read.
    std::uint8_t ReadByteAt(qint64 position);
    std::uint16_t ReadWordAt(qint64 position);
    std::uint32_t ReadLongAt(qint64 position);
    QByteArray ReadBytesAt(qint64 position, qint64 count);

    // These give what there is: less than was asked for only at the end of the file.
    std::size_t ReadBuffer(std::span<std::uint8_t> destination);
    QByteArray ReadUpTo(qint64 position, qint64 count);

    // Raises as a read of these bytes would.
    void CheckRange(qint64 position, qint64 count) const;

private:
    bool InBuffer(qint64 position) const;
    bool FillBuffer(qint64 position);
    qint64 ReadStream(qint64 position, std::span<std::uint8_t> destination);
    template <typename Number>
    Number ReadNumberAt(qint64 position);

    std::unique_ptr<TStream> stream_;
    qint64 size_;
    std::array<std::uint8_t, BufferSize> buffer_;
    qint64 bufferStart_ = 0;
    qint64 bufferCount_ = 0;
    qint64 position_ = 0;
    bool bigEndian_ = true;
};

}  // namespace quillix::metatags
