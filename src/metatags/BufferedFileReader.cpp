#include "metatags/BufferedFileReader.h"

#include <algorithm>
#include <utility>

#include <QtEndian>

#include "platform/Exception.h"
#include "unicode/runtime/UniFileStream.h"

namespace quillix::metatags {
namespace {

[[noreturn]] void RaiseOutOfBounds() {
    throw Exception(QStringLiteral("Out of bounds"));
}

}  // namespace

TBufferedFileReader::TBufferedFileReader(const QString& fileName)
    : TBufferedFileReader(std::make_unique<TUniFileStream>(fileName, fmOpenRead)) {}

TBufferedFileReader::TBufferedFileReader(std::unique_ptr<TStream> stream)
    : stream_(std::move(stream)), size_(stream_->Size()) {}

template <typename Number>
Number TBufferedFileReader::ReadNumberAt(qint64 position) {
    std::array<std::uint8_t, sizeof(Number)> straddling{};
    const std::uint8_t* bytes = straddling.data();
    position_ = position;
    if (InBuffer(position) && InBuffer(position + std::ssize(straddling) - 1)) {
        bytes = &buffer_[position - bufferStart_];
        position_ += std::ssize(straddling);
    } else if (ReadBuffer(straddling) < straddling.size()) {
        RaiseOutOfBounds();
    }
    return bigEndian_ ? qFromBigEndian<Number>(bytes) : qFromLittleEndian<Number>(bytes);
}

std::uint8_t TBufferedFileReader::ReadByteAt(qint64 position) {
    return ReadNumberAt<std::uint8_t>(position);
}

std::uint16_t TBufferedFileReader::ReadWordAt(qint64 position) {
    return ReadNumberAt<std::uint16_t>(position);
}

std::uint32_t TBufferedFileReader::ReadLongAt(qint64 position) {
    return ReadNumberAt<std::uint32_t>(position);
}

QByteArray TBufferedFileReader::ReadBytesAt(qint64 position, qint64 count) {
    CheckRange(position, count);
    QByteArray bytes = ReadUpTo(position, count);
    if (bytes.size() < count)
        RaiseOutOfBounds();
    return bytes;
}

std::size_t TBufferedFileReader::ReadBuffer(std::span<std::uint8_t> destination) {
    std::span<std::uint8_t> rest = destination;
    while (!rest.empty()) {
        qint64 count = 0;
        if (std::ssize(rest) >= BufferSize && !InBuffer(position_)) {
            count = ReadStream(position_, rest);
        } else if (FillBuffer(position_)) {
            const qint64 offset = position_ - bufferStart_;
            count = std::min<qint64>(std::ssize(rest), bufferCount_ - offset);
            std::copy_n(buffer_.begin() + offset, count, rest.begin());
        }
        if (count == 0)
            break;
        position_ += count;
        rest = rest.subspan(count);
    }
    return destination.size() - rest.size();
}

QByteArray TBufferedFileReader::ReadUpTo(qint64 position, qint64 count) {
    position_ = position;
    QByteArray bytes(std::min(count, size_), Qt::Uninitialized);
    auto* data = reinterpret_cast<std::uint8_t*>(bytes.data());
    bytes.truncate(ReadBuffer({data, data + bytes.size()}));
    return bytes;
}

void TBufferedFileReader::CheckRange(qint64 position, qint64 count) const {
    if (position < 0 || count < 0 || (count > 0 && count > size_ - position))
        RaiseOutOfBounds();
}

bool TBufferedFileReader::InBuffer(qint64 position) const {
    return position >= bufferStart_ && position < bufferStart_ + bufferCount_;
}

bool TBufferedFileReader::FillBuffer(qint64 position) {
    if (!InBuffer(position)) {
        bufferCount_ = 0;  // in case the read raises
        bufferCount_ = ReadStream(position, buffer_);
        bufferStart_ = position;
    }
    return bufferCount_ > 0;
}

qint64 TBufferedFileReader::ReadStream(qint64 position, std::span<std::uint8_t> destination) {
    if (position < 0 || position >= size_)
        return 0;
    stream_->SetPosition(position);
    // Asking for no more than there is spares the stream a call that only finds the end.
    const qint64 count = std::min<qint64>(std::ssize(destination), size_ - position);
    return stream_->Read(std::as_writable_bytes(destination.first(count)));
}

}  // namespace quillix::metatags
