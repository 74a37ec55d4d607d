/*
 * Waits 0.4 s, turns the one-shot flags in GardenProgress into handlers for the coming scene and
 * then loads that scene.
 */
#include "garden/transition_scene.h"

#include "garden/game_manager.h"
#include "garden/global_variables.h"
#include "garden/menu_manager.h"
#include "kit/goto_other_game.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace CleaningGarden {

namespace {
constexpr float kTransitionSeconds = 0.4f;
}  // namespace

void TransitionScene::Start() {
    engine().time().timeScale = 1.0f;
    StartRoutine(LoadNext());
}

engine::Routine TransitionScene::LoadNext() {
    co_await engine::Wait(kTransitionSeconds);
    engine::Engine& e = engine();
    GardenProgress& progress = GlobalVariables::Of(e);
    engine::GameObject* canvas = e.Find("Canvas");
    MenuManager* menus = canvas != nullptr ? canvas->GetComponent<MenuManager>() : nullptr;
    // The back request wins when both are set. Both flags are cleared below even if no MenuManager
    // was found, so a request does not carry over to a later transition.
    if (progress.showBackInterstitial && menus != nullptr) {
        menus->RegisterBackInterstitial();
        engine::Log::Write("Transition: back interstitial on the next scene");
    } else if (progress.showCheckInterstitial && menus != nullptr) {
        menus->RegisterCheckInterstitial();
        engine::Log::Write("Transition: check interstitial on the next scene");
    }
    progress.showBackInterstitial = false;
    progress.showCheckInterstitial = false;
    // The handler is registered before the load is asked for, so that it is in place when the
    // scene arrives.
    if (progress.levelLoad) {
        if (GameManager* manager = GameManager::instance(e)) {
            manager->RegisterOnSceneLoaded();
        }
        progress.levelLoad = false;
    }
    LoadSceneLogged(e, progress.SceneToLoad);
}

}  // namespace CleaningGarden
