/*
 * Prepares the baby game's state when the scene starts, then runs a routine that fills a bar at a
 * fixed pace and loads the selection scene. The bar is purely a timer and measures no loading
 * work.
 */
#include "babysitter/splash_scene.h"

#include "babysitter/game_data.h"
#include "babysitter/minigame_controller.h"
#include "platform/core/engine.h"
#include "platform/core/saturating.h"
#include "platform/services/service_access.h"
#include "platform/ui/image.h"

namespace BabySitter {

namespace {
constexpr float kStep = 0.012f;
constexpr float kStepSeconds = 0.05f;
constexpr float kFull = 0.99f;
}  // namespace

void SplashScene::Start() {
    GameData::Init(engine());
    sceneToLoad = kSelectMinigameScene;
    if (engine::GameObject* bar = engine().Find("ProgressBar")) {
        progressBar = engine::Ref<engine::Image>(bar->GetComponent<engine::Image>());
    }
    engine::Preferences& preferences = engine::PreferencesOf(engine());
    appStartedNumber = engine::NextCount(preferences.GetInt("appStartedNumber", 0));
    preferences.SetInt("appStartedNumber", appStartedNumber);
    StartRoutine(Loading());
}

engine::Routine SplashScene::Loading() {
    // 82 steps give 0.984, still below 0.99, so an 83rd brings 0.996 and ends the loop.
    while (myProgress < kFull) {
        myProgress += kStep;
        // Without a bar in the scene the routine still counts and loads on time.
        if (progressBar) {
            progressBar->fillAmount = myProgress;
        }
        co_await engine::Wait(kStepSeconds);
    }
    engine().scenes().LoadScene(sceneToLoad);
}

}  // namespace BabySitter
