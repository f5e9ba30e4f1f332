#include "utilities/RandomGenerator.h"

#include <algorithm>
#include <chrono>

namespace quillix {

namespace {

constexpr std::uint32_t kMultiplier = 134775813;
constexpr int kSeedBits = 32;

}  // namespace

void RandomGenerator::Randomize() {
    seed_ = static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

std::uint32_t RandomGenerator::Random(std::uint32_t range) {
    seed_ = seed_ * kMultiplier + 1;
    return static_cast<std::uint32_t>(std::uint64_t{seed_} * range >> kSeedBits);
}

int RandomGenerator::RandomRange(int from, int to) {
    const std::int64_t low = std::min(from, to);
    const std::int64_t high = std::max(from, to);
    return static_cast<int>(low + Random(static_cast<std::uint32_t>(high - low)));
}

}  // namespace quillix
