/*
 * Counts a start of the application, then waits in a routine and loads the next scene; a message
 * can trigger the same load early. A second component does nothing but load the splash scene by
 * name. Both expose their operations through a message table built on first use.
 */
#include "aquarium/splash_scene.h"

#include "kit/goto_other_game.h"
#include "platform/core/engine.h"
#include "platform/core/routine.h"
#include "platform/core/saturating.h"
#include "platform/services/service_access.h"

namespace Aquarium {

void SplashScene::Start() {
    sceneToLoad = "AquariumMainScene";
    engine::Preferences& preferences = engine::PreferencesOf(engine());
    // With no stored count this start is number 1; otherwise the stored number is advanced.
    appStartedNumber = preferences.HasKey("appStartedNumber")
                           ? engine::NextCount(preferences.GetInt("appStartedNumber", 0))
                           : 1;
    preferences.SetInt("appStartedNumber", appStartedNumber);
    // The routine reads sceneToLoad when the wait is over, so the name has to be set before then.
    StartRoutine(LoadScene());
}

engine::Routine SplashScene::LoadScene() {
    for (int second = 0; second < 5; ++second) {
        co_await engine::Wait(1.0f);
    }
    LoadSceneLogged(engine(), sceneToLoad);
}

void SplashScene::LoadScenee() {
    LoadSceneLogged(engine(), sceneToLoad);
}

const engine::MessageTable& SplashScene::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("LoadScenee", &SplashScene::LoadScenee);
        return t;
    }();
    return table;
}

void IntroLoading::LoadSpashScreen() {
    LoadSceneLogged(engine(), "AquariumSplash");
}

const engine::MessageTable& IntroLoading::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("LoadSpashScreen", &IntroLoading::LoadSpashScreen);
        return t;
    }();
    return table;
}

}  // namespace Aquarium
