/*
 * Measures play time and leads out of a minigame. ExitMiniGame settles the clock, the measure and
 * the preferences at once, then hands over to a routine that shows the loading picture and changes
 * the scene after a wait.
 */
#include "garden/mini_game_manager.h"

#include <cmath>

#include "kit/goto_other_game.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/services/service_access.h"

namespace CleaningGarden {

namespace {
constexpr float kLoadingSeconds = 2.0f;
}  // namespace

MiniGameManager* MiniGameManager::Instance(engine::Engine& engine) {
    return engine.FindObjectOfType<MiniGameManager>(true);
}

void MiniGameManager::StartMeasuring() {
    bMeasuringTime = true;
    measureStart = engine().time().time;
}

void MiniGameManager::ExitMiniGame() {
    engine().time().timeScale = 1.0f;
    // A second exit call keeps the measured value, since the flag is already cleared. 12.9 seconds
    // are kept as 12.
    if (bMeasuringTime) {
        bMeasuringTime = false;
        measuredSeconds = static_cast<int>(std::floor(engine().time().time - measureStart));
    }
    engine::PreferencesOf(engine()).Save();
    StartRoutine(ExitRoutine());
}

engine::Routine MiniGameManager::ExitRoutine() {
    if (engine::GameObject* holder =
            engine().FindIncludingInactive("Canvas/GameLoadingHolderInMiniGames")) {
        holder->SetActive(true);
    }
    // Looked up only after the holder is switched on, because this search, unlike the one above,
    // does not include inactive objects. Without a holder or animator the scene still changes.
    if (engine::GameObject* animation =
            engine().Find("Canvas/GameLoadingHolderInMiniGames/AnimationHolder")) {
        if (auto* animator = animation->GetComponent<engine::Animator>()) {
            animator->Play("LoadingGameplayArriving");
        }
    }
    co_await engine::Wait(kLoadingSeconds);
    LoadSceneLogged(engine(), "LoadingAfterMiniGame");
}

const engine::MessageTable& MiniGameManager::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("ExitMiniGame", &MiniGameManager::ExitMiniGame);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
