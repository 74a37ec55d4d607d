// Ease: the easing curves shared by tweens and animation keyframes.
//
// Every curve maps progress 0..1 to an eased 0..1 (Back and Elastic overshoot in between).
// Pure functions without state; safe anywhere.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased value of progress `t`; `t` is clamped to 0..1 first, so 0 gives 0 and 1 gives 1.
float Evaluate(Ease ease, float t);

}  // namespace engine
