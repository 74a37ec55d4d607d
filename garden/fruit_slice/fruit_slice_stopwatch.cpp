/*
 * Counts down the seconds left in the fruit game and ends it when they run out. The stop flag and
 * finish time belong to the engine rather than the component, so other code can halt the count
 * through stopTimer.
 */
#include "garden/fruit_slice/fruit_slice_stopwatch.h"

#include <algorithm>
#include <cmath>

#include "garden/fruit_slice/fruit_slice_manager.h"
#include "kit/per_engine_state.h"
#include "platform/core/engine.h"
#include "platform/ui/text.h"

namespace CleaningGarden {

namespace {

struct StopwatchState {
    bool stopTimer = false;
    float finishTime = 0.0f;
};

}  // namespace

bool& StopwatchScript::stopTimer(engine::Engine& engine) {
    return PerEngineState<StopwatchState>(engine).stopTimer;
}

float& StopwatchScript::finishTime(engine::Engine& engine) {
    return PerEngineState<StopwatchState>(engine).finishTime;
}

void StopwatchScript::Awake() {
    // A flag left set by an earlier game would stop this one at its first Update.
    stopTimer(engine()) = false;
    ShowSeconds();
}

void StopwatchScript::Update() {
    engine::Engine& e = engine();
    if (stopTimer(e)) {
        return;
    }
    startingTime -= e.time().deltaTime;
    ShowSeconds();
    // Anything under one second floors to 0, so 0.98 left shows 0 and ends the game in that frame.
    // Setting the flag keeps TimeUp from running again.
    if (std::floor(startingTime) <= 0.0f) {
        stopTimer(e) = true;
        finishTime(e) = e.time().time;
        TimeUp();
    }
}

void StopwatchScript::ShowSeconds() {
    if (engine::Text* text = timerText.Get()) {
        text->text = std::to_string(std::max(0, static_cast<int>(std::floor(startingTime))));
    }
}

void StopwatchScript::TimeUp() {
    if (SpriteSlicer2DDemoManager* game = SpriteSlicer2DDemoManager::instance(engine())) {
        game->SwitchOffPlay();
    }
    SpriteSlicer2DDemoManager::UnlockLevelIfEnoughPoints(engine());
}

}  // namespace CleaningGarden
