/*
 * Adds the garden's sounds, rate offer and one-shot scene-load handlers to FlagMenuManager. The
 * base class runs the pop-ups and calls BeforeShow and BeforeClose, which only play a sound.
 * Registering a handler stores a subscription per engine; the next scene load runs the handler,
 * which cancels that subscription and so fires once. The same handlers can be reached by message
 * name.
 */
#include "garden/menu_manager.h"

#include "garden/sound_manager.h"
#include "kit/per_engine_state.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace CleaningGarden {

namespace {

// The one-shot handlers outlive the canvas that registered them: they run after the next scene
// has loaded, when this scene's objects are gone.
struct InterstitialHandlers {
    engine::Subscription back;
    engine::Subscription check;
};

InterstitialHandlers& HandlersOf(engine::Engine& engine) {
    return PerEngineState<InterstitialHandlers>(engine);
}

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
    // A scene can be without a sound manager; the music is then skipped.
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
    BackInterstitialDone(engine());
}

void MenuManager::ShowCheckInterstitial() {
    CheckInterstitialDone(engine());
}

void MenuManager::BackInterstitialDone(engine::Engine& engine) {
    HandlersOf(engine).back.Cancel();
}

void MenuManager::CheckInterstitialDone(engine::Engine& engine) {
    HandlersOf(engine).check.Cancel();
    engine::Log::Write("HANDLER SHOW CHECK INTERSTITIAL");
}

void MenuManager::RegisterBackInterstitial() {
    // The lambda keeps the engine and not `this`, because this manager is gone when it runs.
    // Storing a new subscription replaces an earlier one.
    engine::Engine* e = &engine();
    HandlersOf(*e).back =
        e->scenes().sceneLoaded.Connect([e](engine::Scene&) { BackInterstitialDone(*e); });
}

void MenuManager::RegisterCheckInterstitial() {
    engine::Engine* e = &engine();
    HandlersOf(*e).check =
        e->scenes().sceneLoaded.Connect([e](engine::Scene&) { CheckInterstitialDone(*e); });
}

const engine::MessageTable& MenuManager::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("ShowBackInterstitial", &MenuManager::ShowBackInterstitial);
        t.On("ShowCheckInterstitial", &MenuManager::ShowCheckInterstitial);
        // Keeps the base class's messages reachable; without it only the two above would be known.
        t.Include(FlagTable());
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
