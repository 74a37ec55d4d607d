/*
 * Decides what a tap on a map stone leads to: the level, a rewarded video or a minigame pop-up.
 * OnClick sends an open level to LoadLevel, which hands the choice to GameManager and either loads
 * the transition scene or opens the reward panel. When the video is done, RewardAction stores the
 * unlock and calls LoadLevel again, which now passes the video check. The locked flag is not
 * worked out here; Map::Refresh sets it from the progress.
 */
#include "garden/map/level_on_map_script.h"

#include "garden/game_manager.h"
#include "garden/global_variables.h"
#include "garden/sound_manager.h"
#include "kit/ad_controller.h"
#include "kit/analytics_manager.h"
#include "kit/attribution_controller.h"
#include "kit/goto_other_game.h"
#include "kit/reward_video_panel.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/saturating.h"
#include "platform/core/transform.h"
#include "platform/services/service_access.h"

namespace CleaningGarden {

namespace {
// Map and the scene builder hold the same limit of 5 on their own, so the three must change
// together.
constexpr int kFirstMiniGameLevel = 5;
}  // namespace

// The builder uses this key as well, to decide whether the video badge shows. A change of format
// would make unlocks already stored unreadable.
std::string LevelOnMapScript::RewardUnlockKey(LevelType type, int levelToLoad, int mapLevelNumber) {
    return std::string(LevelTypeName(type)) + std::to_string(levelToLoad) +
           std::to_string(mapLevelNumber);
}

void LevelOnMapScript::OnClick() {
    engine::Engine& e = engine();
    if (SoundManager* sounds = SoundManager::Instance(e)) {
        sounds->Play_ButtonClick();
    }
    if (!locked) {
        LoadLevel();
        return;
    }
    // With level 6 finished last, a tap on locked level 7 goes on and one on level 8 ends here.
    // With level 3 finished last, level 4 ends here too, being below the minigame limit.
    if (mapLevelNumber != engine::NextCount(GlobalVariables::Of(e).lastFinished) ||
        mapLevelNumber < kFirstMiniGameLevel) {
        return;
    }
    // Climbs from the button over "Levels" to the map content, where "MiniPopUps" is a sibling of
    // "Levels". Either parent may be missing, hence the checks.
    engine::Transform* levels = transform().parent();
    engine::Transform* holder = levels != nullptr ? levels->parent() : nullptr;
    engine::Transform* popUps = holder != nullptr ? holder->Find("MiniPopUps") : nullptr;
    if (popUps == nullptr || mapLevelNumber > popUps->childCount()) {
        engine::Log::Write("Garden map: no mini pop-up for level " +
                           std::to_string(mapLevelNumber));
        return;
    }
    popUps->GetChild(mapLevelNumber - 1)->gameObject().SetActive(true);
}

void LevelOnMapScript::LoadLevel() {
    engine::Engine& e = engine();
    if (const std::string token = AttributionController::LoadLevelToken(e, mapLevelNumber);
        !token.empty()) {
        AttributionController::SendEvent(e, token);
    }
    GameManager* manager = GameManager::instance(e);
    if (manager == nullptr) {
        engine::Log::Write("Garden map: no level controller, the level stays closed");
        return;
    }
    // Set before the video check, so the manager knows the chosen level on both ways out.
    manager->levelType = levelType;
    manager->levelNumber = levelToLoad;
    manager->mapLevelNumber = mapLevelNumber;
    GardenProgress& progress = GlobalVariables::Of(e);
    progress.levelLoad = true;

    const std::string key = RewardUnlockKey(levelType, levelToLoad, mapLevelNumber);
    // A missing key reads as 0, which means the video has not been watched yet.
    if (openWithRewardVideo && engine::PreferencesOf(e).GetInt(key, 0) == 0) {
        AdController* adverts = AdController::instance(e);
        engine::GameObject* panel = rewardPanel.Get();
        if (adverts == nullptr || panel == nullptr) {
            engine::Log::Write("Garden map: no reward panel, level " +
                               std::to_string(mapLevelNumber) + " stays closed");
            return;
        }
        // The callback may run after the map is gone, so it holds a Ref and checks it instead of
        // keeping a bare pointer to the button.
        engine::Ref<LevelOnMapScript> self(this);
        adverts->OnRewardComplete = [self] {
            if (LevelOnMapScript* button = self.Get()) {
                button->RewardAction();
            }
        };
        panel->SetActive(true);
        if (auto* video = panel->GetComponent<RewardVideoPanel>()) {
            video->OpenDialog();
        }
        return;
    }
    // The target must be stored before the transition scene is loaded, since that scene is the
    // same for every level.
    progress.SceneToLoad = LevelSceneName(levelType, levelToLoad);
    progress.showBackInterstitial = false;
    progress.showCheckInterstitial = false;
    LoadSceneLogged(e, "CleaningGardenTransitionScene");
}

void LevelOnMapScript::RewardAction() {
    engine::Engine& e = engine();
    if (engine::Transform* video = transform().Find("VideoButton")) {
        video->gameObject().SetActive(false);
    }
    engine::Preferences& preferences = engine::PreferencesOf(e);
    // Has to come before LoadLevel below; without the stored 1, LoadLevel would open the reward
    // panel again instead of the level.
    preferences.SetInt(RewardUnlockKey(levelType, levelToLoad, mapLevelNumber), 1);
    preferences.Save();
    if (engine::GameObject* panel = rewardPanel.Get()) {
        if (auto* video = panel->GetComponent<RewardVideoPanel>()) {
            video->ClosePanel(panel);
        }
        panel->SetActive(false);
    }
    if (AnalyticsManager* analytics = AnalyticsManager::instance(e)) {
        analytics->SendEvent("RewardVideo_Garden_UnlocLevel_" + std::to_string(mapLevelNumber));
    }
    const AttributionTokens& tokens = AttributionController::Tokens(e);
    AttributionController::SendFirstTimeThenEvery(
        e, "first_level_unlock_ad_garden", tokens.first_level_unlock_ad_garden,
        tokens.level_unlock_ad_garden, MarkerFlush::Flush);
    LoadLevel();
}

const engine::MessageTable& LevelOnMapScript::Messages() const {
    // Built once on first use and shared by all the buttons. "OnClick" must match the message name
    // the scene builder gives the button's listener.
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("OnClick", &LevelOnMapScript::OnClick);
        t.On("LoadLevel", &LevelOnMapScript::LoadLevel);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
