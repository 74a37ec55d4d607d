/*
 * Draws integers and floats from one generator, so calls to either Range overload advance the same
 * sequence.
 */
#include "platform/core/random.h"

#include <utility>

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // The distribution includes both its bounds, hence the minus one.
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(generator_);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) {
        std::swap(minInclusive, maxInclusive);
    }
    // Keeps the top 53 of 64 bits, which a double holds exactly, and scales by 1 / (2^53 - 1), so
    // unit can reach both 0 and 1.
    const double unit = static_cast<double>(generator_() >> 11) * (1.0 / 9007199254740991.0);
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * unit);
}

}  // namespace engine
