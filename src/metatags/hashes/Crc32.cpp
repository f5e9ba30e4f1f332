#include "metatags/hashes/Crc32.h"

#include <array>

namespace quillix::metatags {
namespace {

constexpr std::uint32_t kPolynomial = 0xedb88320;
constexpr std::size_t kStride = 16;

// Entry [n][b] is the remainder of the byte b followed by n zero bytes. A remainder is linear in
// the message, so the bytes of a stride can be looked up side by side instead of one by one.
constexpr auto CRC32Table = [] {
    std::array<std::array<std::uint32_t, 256>, kStride> table{};
    for (std::uint32_t byte = 0; byte < table[0].size(); ++byte) {
        std::uint32_t remainder = byte;
        for (auto& row : table) {
            for (int bit = 0; bit < 8; ++bit)
                remainder = (remainder >> 1) ^ (remainder & 1 ? kPolynomial : 0);
            row[byte] = remainder;
        }
    }
    return table;
}();

std::uint32_t AddStride(std::uint32_t crc, const std::uint8_t* bytes) {
    // Only the first four bytes depend on the stride before, so they come last.
    std::uint32_t next = 0;
#pragma GCC unroll 12
    for (std::size_t i = sizeof crc; i < kStride; ++i)
        next ^= CRC32Table[kStride - 1 - i][bytes[i]];
#pragma GCC unroll 4
    for (std::size_t i = 0; i < sizeof crc; ++i)
        next ^= CRC32Table[kStride - 1 - i][bytes[i] ^ ((crc >> (8 * i)) & 0xff)];
    return next;
}

}  // namespace

void CRC32Init(std::uint32_t& crc) {
    crc = 0xffffffff;
}

void CRC32Update(std::uint32_t& crc, std::span<const std::uint8_t> data) {
    std::uint32_t value = crc;
    for (; data.size() >= kStride; data = data.subspan(kStride))
        value = AddStride(value, data.data());
    for (const std::uint8_t byte : data)
        value = CRC32Table[0][(value ^ byte) & 0xff] ^ (value >> 8);
    crc = value;
}

QString CRC32FinalHex(std::uint32_t crc) {
    return QString::number(~crc, 16).rightJustified(2 * sizeof crc, u'0');
}

}  // namespace quillix::metatags
