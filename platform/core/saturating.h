// Arithmetic on stored counters and amounts that stops at the limits of int instead of
// overflowing: a counter read from a tampered or very old store at INT_MAX stays there.
#pragma once

#include <climits>
#include <cstdint>

namespace engine {

// a + b, held within [INT_MIN, INT_MAX].
constexpr int SaturatingAdd(int a, int b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > INT_MAX) {
        return INT_MAX;
    }
    if (sum < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(sum);
}

// a - b, held within [INT_MIN, INT_MAX].
constexpr int SaturatingSub(int a, int b) {
    const std::int64_t difference = static_cast<std::int64_t>(a) - b;
    if (difference > INT_MAX) {
        return INT_MAX;
    }
    if (difference < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(difference);
}

// A counter's next value: one more, stopping at INT_MAX.
constexpr int NextCount(int count) {
    return SaturatingAdd(count, 1);
}

}  // namespace engine
