#include "garden/menu_manager.h"

#include "garden/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace CleaningGarden {

namespace {

// An offer made at interval 3 makes the next one wait 5 starts; others keep the interval.
int NextInterval(int current) {
    return current == 3 ? 5 : current;
}

}  // namespace

void MenuManager::Start() {
    FlagMenuManager::Start();
    if (engine().scenes().ActiveSceneName() != "CleaningGardenHome") {
        HideDisabledObjects();
        return;
    }
    RunRateOffer(3, NextInterval, true);
    SoundManager* sounds = SoundManager::Instance(engine());
    if (sounds != nullptr && sounds->gameplayMusic && !sounds->gameplayMusic->isPlaying()) {
        sounds->Play_GameplayMusic();
    }
}

void MenuManager::BeforeShow() {
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->PlaySound(sounds->popUp);
    }
}

void MenuManager::BeforeClose() {
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->Play_ButtonClick();
    }
}

void MenuManager::ShowBackInterstitial() {
    backHandler_.Cancel();
}

void MenuManager::ShowCheckInterstitial() {
    checkHandler_.Cancel();
    engine::Log::Write("HANDLER SHOW CHECK INTERSTITIAL");
}

void MenuManager::RegisterBackInterstitial() {
    backHandler_ =
        engine().scenes().sceneLoaded.Connect([this](engine::Scene&) { ShowBackInterstitial(); });
}

void MenuManager::RegisterCheckInterstitial() {
    checkHandler_ =
        engine().scenes().sceneLoaded.Connect([this](engine::Scene&) { ShowCheckInterstitial(); });
}

const engine::MessageTable& MenuManager::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("ShowBackInterstitial", &MenuManager::ShowBackInterstitial);
        t.On("ShowCheckInterstitial", &MenuManager::ShowCheckInterstitial);
        t.Include(FlagTable());
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
