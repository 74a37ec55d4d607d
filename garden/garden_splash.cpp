/*
 * Counts an app start, fills a bar from elapsed frame time and loads the map through a delayed
 * message. The bar and the load are timed separately from the same constant, so the load also
 * happens when no bar is found. Messages must bind the very name that Start gives to Invoke.
 */
#include "garden/garden_splash.h"

#include <algorithm>

#include "kit/goto_other_game.h"
#include "platform/core/engine.h"
#include "platform/core/saturating.h"
#include "platform/services/service_access.h"
#include "platform/ui/image.h"

namespace CleaningGarden {

void GardenSplash::Start() {
    engine::Engine& e = engine();
    if (engine::GameObject* bar = e.Find("ProgressBar")) {
        progressBar_ = bar->GetComponent<engine::Image>();
    }
    engine::Preferences& preferences = engine::PreferencesOf(e);
    preferences.SetInt("appStartedNumber",
                       engine::NextCount(preferences.GetInt("appStartedNumber", 0)));
    preferences.Save();
    Invoke("LoadMap", kSplashSeconds);
}

void GardenSplash::Update() {
    elapsed_ += engine().time().deltaTime;
    if (engine::Image* bar = progressBar_.Get()) {
        // At 2.525 s the bar is half full; the cap keeps it at 1 when a frame overshoots the end.
        bar->fillAmount = std::min(1.0f, elapsed_ / kSplashSeconds);
    }
}

void GardenSplash::LoadMap() {
    LoadSceneLogged(engine(), "CleaningGardenMap");
}

const engine::MessageTable& GardenSplash::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("LoadMap", &GardenSplash::LoadMap);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
