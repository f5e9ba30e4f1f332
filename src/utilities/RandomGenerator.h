#pragma once

#include <cstdint>

namespace quillix {

// The linear congruential generator that the Serialize rule and scripts share. Not for secrets.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 0) : seed_(seed) {}

    // Seeds it from the clock.
    void Randomize();
    // From 0 up to, but not including, `range`.
    std::uint32_t Random(std::uint32_t range);
    // From the lower bound up to, but not including, the higher; they may come in either order.
    int RandomRange(int from, int to);

private:
    std::uint32_t seed_;
};

}  // namespace quillix
