/*
 * Leaves a garden level for the map in one pass of OnClick: it asks for an advert, reports and
 * closes the level through the game manager, then writes the target scene and two advert flags
 * into the shared garden progress. Those writes come before the load, so the transition scene
 * finds them.
 */
#include "garden/back_to_map_on_click.h"

#include "garden/game_manager.h"
#include "garden/global_variables.h"
#include "garden/sound_manager.h"
#include "kit/ad_controller.h"
#include "kit/attribution_controller.h"
#include "kit/goto_other_game.h"
#include "platform/core/engine.h"

namespace CleaningGarden {

void BackToMapOnClick::OnClick() {
    engine::Engine& e = engine();
    RequestInterstitialAd(e);
    GameManager* manager = GameManager::instance(e);
    if (manager != nullptr) {
        if (const std::string token =
                AttributionController::WinLevelToken(e, manager->mapLevelNumber);
            !token.empty()) {
            AttributionController::SendEvent(e, token);
        }
    }
    if (SoundManager* sounds = SoundManager::Instance(e)) {
        sounds->Play_ButtonClick();
    }
    // Without a game manager the level steps are skipped, but the progress is still written and
    // the scene still changes.
    if (manager != nullptr) {
        if (manager->levelType == LevelType::GardenDecoration) {
            manager->FinishLevel(false);
        }
        manager->StopTimer();
        manager->RemoveOnSceneLoaded();
    }
    GardenProgress& progress = GlobalVariables::Of(e);
    progress.showBackInterstitial = showBackInterStitial;
    progress.showCheckInterstitial = showCheckInterStitial;
    progress.SceneToLoad = "CleaningGardenMap";
    LoadSceneLogged(e, "CleaningGardenTransitionScene");
}

const engine::MessageTable& BackToMapOnClick::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("OnClick", &BackToMapOnClick::OnClick);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
