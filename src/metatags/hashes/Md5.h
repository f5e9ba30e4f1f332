#pragma once

#include <array>
#include <cstdint>
#include <span>

#include <QString>

#include "metatags/hashes/BlockBuffer.h"

namespace quillix::metatags {

// MD5, as in RFC 1321.
struct TMD5Context {
    std::array<std::uint32_t, 4> state{};
    BlockBuffer buffer;
};

using MD5Digest = std::array<std::uint8_t, 16>;

void MD5Init(TMD5Context& context);
void MD5Update(TMD5Context& context, std::span<const std::uint8_t> data);
// Wipes the context.
MD5Digest MD5Final(TMD5Context& context);
QString MD5DigestToHex(const MD5Digest& digest);

}  // namespace quillix::metatags
