/*
 * Input and scene loads zero a count of unscaled seconds that grows after updates; resting()
 * compares it with the limit on demand, so no resting flag is stored.
 */
#include "platform/anim/rest_clock.h"

#include "platform/core/engine.h"
#include "platform/ui/event_system.h"

namespace engine {

RestClock::RestClock(Engine& engine)
    : System(engine), restAfterSeconds_(kDefaultRestAfterSeconds) {}

void RestClock::OnInput() {
    const Input& input = engine().GetSystem<EventSystem>().input();
    if (input.pointerDown || input.pointerUp || input.pointerHeld || input.backKeyDown ||
        input.backKeyUp) {
        Wake();
    }
}

void RestClock::OnAfterUpdate(float /*deltaTime*/) {
    // Unscaled, so the count also grows while timeScale is 0.
    stillSeconds_ += engine().time().unscaledDeltaTime;
}

void RestClock::OnSceneLoaded(Scene& /*scene*/) {
    Wake();
}

bool RestClock::resting() const {
    // Without the first test a limit of 0 would rest at once, since 0 >= 0.
    return restAfterSeconds_ > 0.0f && stillSeconds_ >= restAfterSeconds_;
}

}  // namespace engine
