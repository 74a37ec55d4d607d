/*
 * Maps a progress value from 0 to 1 onto an eased one. Evaluate clamps the input, then computes
 * the simple curves in place and hands the elastic and bounce ones to the helpers. Back and
 * elastic results can leave the 0 to 1 range on the way, so callers must not assume a bounded
 * result.
 */
#include "platform/anim/easing.h"

#include <cmath>

#include "platform/core/math.h"

namespace engine {

namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that meet at 1, since n equals d squared. For t = 0.5 the second applies: 0.5 -
// 1.5/2.75 is about -0.045, giving about 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float OutElastic(float t) {
    // The formula alone would end near 1.0005 at t = 1, so the ends are returned exactly.
    if (t <= 0.0f || t >= 1.0f) {
        return t;
    }
    constexpr float c = 2.0f * kPi / 3.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c) + 1.0f;
}

// OutElastic turned around: equals 1 - OutElastic(1 - t).
float InElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) {
        return t;
    }
    constexpr float c = 2.0f * kPi / 3.0f;
    return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * c);
}

float InOutElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) {
        return t;
    }
    constexpr float c = 2.0f * kPi / 4.5f;
    // Both halves give 0.5 at the middle, so the curve has no jump there.
    if (t < 0.5f) {
        return -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f;
    }
    return std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c) / 2.0f + 1.0f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = Clamp01(t);
    // Time left; the Out curves are In curves run on u and subtracted from 1.
    const float u = 1.0f - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - u * u;
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - u * u * u;
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InBack:
            return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::OutBack:
            return 1.0f - ((kBack + 1.0f) * u * u * u - kBack * u * u);
        case Ease::InOutBack: {
            if (t < 0.5f) {
                const float x = 2.0f * t;
                return x * x * ((kBackInOut + 1.0f) * x - kBackInOut) / 2.0f;
            }
            const float x = 2.0f * t - 2.0f;
            return (x * x * ((kBackInOut + 1.0f) * x + kBackInOut) + 2.0f) / 2.0f;
        }
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::InBounce:
            return 1.0f - OutBounce(u);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half runs a bounce at double speed and half height: t = 0.25 gives (1 -
            // OutBounce(0.5)) / 2, about 0.117.
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // A value matching no case is treated as linear.
    return t;
}

}  // namespace engine
