// RestClock: whether the decorative loops of the game may rest.
//
// A child often leaves a game standing; bounces, pulses and twinkles that go on for nobody keep
// the window drawing and presenting. The clock counts real seconds since the last input (a
// pointer pressed, held or released, the back key) and rests once `restAfterSeconds` have passed
// without any; the next input, a scene load, or a game asking for attention (Wake: a hint is
// due) wakes it. The AnimationSystem lets decorative animators
// finish their loop and then holds them on its last pose while resting.
//
// The application sets `restAfterSeconds` from the setting "display.rest_after_seconds"
// (default 10); 0 keeps every loop running.
#pragma once

#include "platform/core/system.h"

namespace engine {

class RestClock : public System {
  public:
    static constexpr float kDefaultRestAfterSeconds = 10.0f;
    static constexpr const char* kSetting = "display.rest_after_seconds";

    explicit RestClock(Engine& engine);

    // After the event system has routed this frame's input, before the animators.
    int Order() const override { return 105; }
    void OnInput() override;
    void OnAfterUpdate(float deltaTime) override;
    void OnSceneLoaded(Scene& scene) override;

    // Seconds without input before the loops rest; 0 or less: never.
    float restAfterSeconds() const { return restAfterSeconds_; }
    void SetRestAfterSeconds(float seconds) { restAfterSeconds_ = seconds; }

    bool resting() const;
    // The game wants to be looked at: the loops play again, as after a touch.
    void Wake() { stillSeconds_ = 0.0f; }

  private:
    float restAfterSeconds_;
    float stillSeconds_ = 0.0f;
};

}  // namespace engine
