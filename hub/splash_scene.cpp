/*
 * Counts a start and drives a progress bar on a timer, then loads the next scene. The bar measures
 * time only; no loading work runs behind it.
 */
#include "hub/splash_scene.h"

#include "kit/goto_other_game.h"
#include "platform/core/engine.h"
#include "platform/core/saturating.h"
#include "platform/services/service_access.h"
#include "platform/ui/image.h"

namespace {
constexpr float kStep = 0.05f;
}  // namespace

void SplashScene::Start() {
    // Set on every start, so a value assigned earlier is overwritten.
    sceneToLoad = "Map";
    engine::GameObject* bar = engine().Find("ProgressBar");
    progressBar = bar ? bar->GetComponent<engine::Image>() : nullptr;

    engine::Preferences& preferences = engine::PreferencesOf(engine());
    appStartedNumber = preferences.HasKey("appStartedNumber")
                           ? engine::NextCount(preferences.GetInt("appStartedNumber"))
                           : 1;
    preferences.SetInt("appStartedNumber", appStartedNumber);
    StartRoutine(LoadingRoutine());
}

engine::Routine SplashScene::LoadingRoutine() {
    while (myProgress < 1.0f) {
        myProgress += kStep;
        // Float sums of 0.05 miss 1 by a hair; snapping keeps the bar at exactly 20 steps.
        if (myProgress > 1.0f - kStep / 2) {
            // The limit is 0.975: 19 steps reach about 0.95 and stay below it, the 20th passes it.
            myProgress = 1.0f;
        }
        if (progressBar) {
            progressBar->fillAmount = myProgress;
        }
        // Waiting after the drawing leaves the full bar visible for one step before the scene
        // changes.
        co_await engine::Wait(kStep);
    }
    LoadSceneLogged(engine(), sceneToLoad);
}
