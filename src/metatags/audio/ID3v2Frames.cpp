#include "metatags/audio/ID3v2Frames.h"

#include <algorithm>

#include "platform/Exception.h"

namespace quillix::metatags {
namespace {

constexpr qint64 kHeaderSize = 10;  // the footer's too
constexpr qint64 kMaxFrameData = 500;
constexpr int kMaxFrames = 10'000;

constexpr std::uint8_t kTagUnsynchronised = 0x80;
constexpr std::uint8_t kTagHasExtendedHeader = 0x40;
constexpr std::uint8_t kTagHasFooter = 0x10;

constexpr int kPlainBits = 8;
constexpr int kSyncSafeBits = 7;
constexpr qint64 kLongSizeBytes = 4;

// How a version writes a frame's header. The masks are for the last byte of its flags.
struct FrameLayout {
    qint64 idBytes;
    qint64 sizeBytes;
    int sizeBits;
    qint64 flagBytes = 0;
    std::uint8_t unreadable = 0;
    std::uint8_t hasGroup = 0;
    std::uint8_t hasDataLength = 0;
    std::uint8_t unsynchronised = 0;
};

FrameLayout LayoutOf(int version) {
    if (version == 2)
        return {.idBytes = 3, .sizeBytes = 3, .sizeBits = kPlainBits};
    if (version == 3) {
        return {.idBytes = 4,
                .sizeBytes = 4,
                .sizeBits = kPlainBits,
                .flagBytes = 2,
                .unreadable = 0xc0,
                .hasGroup = 0x20};
    }
    return {.idBytes = 4,
            .sizeBytes = 4,
            .sizeBits = kSyncSafeBits,
            .flagBytes = 2,
            .unreadable = 0x8c,
            .hasGroup = 0x40,
            .hasDataLength = 0x01,
            .unsynchronised = 0x02};
}

qint64 Number(QByteArrayView bytes, int bitsPerByte) {
    qint64 number = 0;
    for (const char byte : bytes)
        number = (number << bitsPerByte) + static_cast<std::uint8_t>(byte);
    return number;
}

// The bytes of a tag. An unsynchronised one has a zero after each FF that could pass for the start
// of an audio frame; up to version 3 the sizes leave those zeros out, so it cannot be seeked in.
class TagBytes {
public:
    TagBytes(TBufferedFileReader& file, qint64 end, bool unsynchronised)
        : file_(file), end_(end), unsynchronised_(unsynchronised) {}

    // Fewer bytes at the end of the tag.
    QByteArray Read(qint64 count) {
        if (!unsynchronised_)
            return file_.ReadBytes(std::min(count, Left()));
        QByteArray bytes;
        while (bytes.size() < count && Left() > 0)
            bytes.append(static_cast<char>(ReadRestoredByte()));
        return bytes;
    }

    void Skip(qint64 count) {
        if (!unsynchronised_)
            return file_.Skip(std::clamp<qint64>(count, 0, Left()));
        for (; count > 0 && Left() > 0; --count)
            ReadRestoredByte();
    }

private:
    qint64 Left() const { return end_ - file_.Position(); }

    std::uint8_t ReadRestoredByte() {
        const std::uint8_t byte = file_.ReadByte();
        if (byte == 0xff && Left() > 0 && file_.ReadByte() != 0)
            file_.Skip(-1);
        return byte;
    }

    TBufferedFileReader& file_;
    qint64 end_;
    bool unsynchronised_;
};

void SkipExtendedHeader(TagBytes& tag, const ID3v2Header& header) {
    if (header.version < 3 || !(header.flags & kTagHasExtendedHeader))
        return;
    const QByteArray size = tag.Read(kLongSizeBytes);
    // Only in version 4 does the size count itself.
    tag.Skip(header.version == 3 ? Number(size, kPlainBits)
                                 : Number(size, kSyncSafeBits) - kLongSizeBytes);
}

// Takes off what a frame's flags have added to its data.
QByteArray Unwrap(QByteArray data, std::uint8_t flags, const FrameLayout& layout) {
    if (flags & layout.unsynchronised)
        data.replace(QByteArrayView("\xff\0", 2), QByteArrayView("\xff", 1));
    return data.mid((flags & layout.hasGroup ? 1 : 0) +
                    (flags & layout.hasDataLength ? kLongSizeBytes : 0));
}

}  // namespace

std::optional<ID3v2Header> ReadID3v2Header(TBufferedFileReader& file) {
    const QByteArray bytes = file.ReadBytesAt(0, kHeaderSize);
    if (!bytes.startsWith("ID3"))
        return std::nullopt;
    const auto version = static_cast<std::uint8_t>(bytes[3]);
    const auto flags = static_cast<std::uint8_t>(bytes[5]);
    const qint64 framesEnd = kHeaderSize + Number(bytes.last(kLongSizeBytes), kSyncSafeBits);
    return ID3v2Header{version, flags, framesEnd,
                       framesEnd + (flags & kTagHasFooter ? kHeaderSize : 0)};
}

void ReadID3v2Frames(
    TBufferedFileReader& file, const ID3v2Header& header,
    const std::function<void(const QByteArray& id, const QByteArray& data)>& onFrame) {
    const FrameLayout layout = LayoutOf(header.version);
    const qint64 headSize = layout.idBytes + layout.sizeBytes + layout.flagBytes;
    const bool unsynchronised = header.flags & kTagUnsynchronised;
    const std::uint8_t commonFlags = unsynchronised ? layout.unsynchronised : 0;

    file.SetPosition(kHeaderSize);
    TagBytes tag(file, header.framesEnd, unsynchronised && header.version < 4);
    try {
        SkipExtendedHeader(tag, header);
        for (int frame = 0; frame < kMaxFrames; ++frame) {
            const QByteArray head = tag.Read(headSize);
            if (head.size() < headSize || head[0] < 'A' || head[0] > 'Z')
                return;
            const qint64 size =
                Number(head.sliced(layout.idBytes, layout.sizeBytes), layout.sizeBits);
            const auto flags = static_cast<std::uint8_t>(head.back() | commonFlags);
            const QByteArray data = tag.Read(std::min(size, kMaxFrameData));
            if (!(flags & layout.unreadable))
                onFrame(head.first(layout.idBytes), Unwrap(data, flags, layout));
            tag.Skip(size - data.size());
        }
    } catch (const Exception&) {
        // The frames before the failed read stand.
    }
}

}  // namespace quillix::metatags
