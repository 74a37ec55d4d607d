// Time: the clocks of one engine, advanced once per frame.
//
// `deltaTime` is the frame's real time capped at `maximumDeltaTime`, scaled by `timeScale`;
// unscaled values are kept beside it. Fixed steps of `fixedDeltaTime` game seconds run as many
// times per frame as the scaled time needs (none while timeScale is 0).
#pragma once

namespace engine {

struct Time {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float time = 0.0f;          // scaled seconds since the engine started
    float unscaledTime = 0.0f;  // real seconds since the engine started (capped per frame)
    float fixedTime = 0.0f;     // game time of the last fixed step
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    double realtimeSinceStartup = 0.0;  // uncapped real seconds
    long long frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace engine
