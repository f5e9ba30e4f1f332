#pragma once

#include <cstdint>
#include <span>

#include <QString>

namespace quillix::metatags {

// The CRC-32 of ISO 3309.
void CRC32Init(std::uint32_t& crc);
void CRC32Update(std::uint32_t& crc, std::span<const std::uint8_t> data);
QString CRC32FinalHex(std::uint32_t crc);

}  // namespace quillix::metatags
