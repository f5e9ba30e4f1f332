#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace quillix::metatags {

using SHA1State = std::array<std::uint32_t, 5>;

// Both add whole blocks of 64 bytes to the state. The first uses the processor's SHA instructions,
// which are twice as fast, and falls back to the second where there are none.
void CompressSha1(SHA1State& state, std::span<const std::uint8_t> blocks);
void CompressSha1Portably(SHA1State& state, std::span<const std::uint8_t> blocks);

}  // namespace quillix::metatags
