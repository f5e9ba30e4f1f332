#pragma once

#include <array>
#include <cstdint>
#include <span>

#include <QString>

#include "metatags/hashes/BlockBuffer.h"
#include "metatags/hashes/Sha1Blocks.h"

namespace quillix::metatags {

// SHA-1, as in FIPS 180-1.
struct TSHA1Context {
    SHA1State state{};
    BlockBuffer buffer;
};

using SHA1Digest = std::array<std::uint8_t, 20>;

void SHA1Init(TSHA1Context& context);
void SHA1Update(TSHA1Context& context, std::span<const std::uint8_t> data);
// Both wipe the context.
SHA1Digest SHA1Final(TSHA1Context& context);
QString SHA1FinalHex(TSHA1Context& context);

}  // namespace quillix::metatags
