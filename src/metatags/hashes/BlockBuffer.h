#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include <QSysInfo>
#include <QtEndian>

namespace quillix::metatags {

// What MD5 and SHA-1 share: a message is cut into blocks of 64 bytes, and the last is padded with a
// one bit, zeros and the length. `compress` is called with a span of whole blocks.
class BlockBuffer {
public:
    static constexpr std::size_t kBlockSize = 64;

    template <typename Compress>
    void Append(std::span<const std::uint8_t> data, Compress compress) {
        const std::size_t held = length_ % kBlockSize;
        length_ += data.size();
        if (held > 0) {
            const std::size_t taken = std::min(data.size(), kBlockSize - held);
            std::copy_n(data.begin(), taken, block_.begin() + held);
            if (held + taken < kBlockSize)
                return;
            compress(block_);
            data = data.subspan(taken);
        }
        const std::size_t whole = data.size() - data.size() % kBlockSize;
        compress(data.first(whole));
        std::copy(data.begin() + whole, data.end(), block_.begin());
    }

    template <typename Compress>
    void Finish(QSysInfo::Endian lengthOrder, Compress compress) {
        const std::uint64_t bits = length_ * 8;
        std::array<std::uint8_t, sizeof bits> trailer{};
        if (lengthOrder == QSysInfo::BigEndian)
            qToBigEndian(bits, trailer.data());
        else
            qToLittleEndian(bits, trailer.data());

        static constexpr std::array<std::uint8_t, kBlockSize> kPadding{0x80};
        const std::size_t padding = kBlockSize - (length_ + trailer.size()) % kBlockSize;
        Append(std::span(kPadding).first(padding), compress);
        Append(trailer, compress);
    }

private:
    std::array<std::uint8_t, kBlockSize> block_{};
    std::uint64_t length_ = 0;
};

}  // namespace quillix::metatags
