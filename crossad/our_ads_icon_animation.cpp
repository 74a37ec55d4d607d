/*
 * Swings and pulses an object by reversing a turn and swapping a scale goal at fixed limits, once
 * per LateUpdate.
 */
#include "crossad/our_ads_icon_animation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace CrossAd {

namespace {

// `degrees` folded into -180..180.
float SignedAngle(float degrees) {
    // The limits below are signed, so 350 degrees must read as -10.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f)
        a -= 360.0f;
    if (a < -180.0f)
        a += 360.0f;
    return a;
}

}  // namespace

void OurAdsIconAnimation::Awake() {
    transform().SetLocalScale({1.1f, 1.1f});
}

void OurAdsIconAnimation::LateUpdate() {
    transform().Rotate(rotateSpeed);
    const float angle = SignedAngle(transform().localRotation());
    if (angle > 9.5f || angle < -11.5f) {
        rotateSpeed = -rotateSpeed;
    }
    const float t = std::clamp(3.0f * engine().time().deltaTime, 0.0f, 1.0f);
    const engine::Vec2 scale = transform().localScale();
    // The goals 0.9 and 1.1 lie beyond the switch points 0.95 and 1.05 because easing slows near
    // its goal and might never reach a limit placed on it.
    const engine::Vec2 goal{currentScale, currentScale};
    transform().SetLocalScale(engine::Vec2::Lerp(scale, goal, t));
    const float x = transform().localScale().x;
    if (x >= 1.05f) {
        currentScale = 0.9f;
    } else if (x <= 0.95f) {
        currentScale = 1.1f;
    }
}

}  // namespace CrossAd
