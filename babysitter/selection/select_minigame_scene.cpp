/*
 * Runs the baby selection screen: on entry it updates the line-up, fills the three slots and opens
 * the curtain, and on a tap it leads to a minigame, the hub or a pop-up. The state that outlasts
 * the scene lives in GameData: the chosen slot, the completed flag and the active minigames.
 * ButtonBabyClicked writes the choice there before leaving, and Enter reads it on the next visit
 * to decide whether that slot changes.
 */
#include "babysitter/selection/select_minigame_scene.h"

#include "babysitter/baby/baby_controller.h"
#include "babysitter/block_clicks.h"
#include "babysitter/game_data.h"
#include "babysitter/level_transition.h"
#include "babysitter/menu_manager.h"
#include "babysitter/sound_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace BabySitter {

namespace {
// Longer than kShowDelay by 0.1 s, so touches stay blocked until the curtain has begun to open.
constexpr float kEntryBlockSeconds = 1.1f;
constexpr float kShowDelay = 1.0f;
constexpr const char* kHubScene = "MainScene";
}  // namespace

void SelectMinigameScene::Start() {
    StartRoutine(Enter());
}

// Climbs two levels from the icon, over its holder to the stage that carries the animator. Gives
// null when the icon is unset or has too few parents, so callers must check.
engine::Animator* SelectMinigameScene::SlotAnimator(int slot) const {
    const engine::Ref<engine::Image>& icon = MinigameIcons[static_cast<std::size_t>(slot)];
    if (!icon) {
        return nullptr;
    }
    const engine::Transform* parent = icon->transform().parent();
    const engine::Transform* grandparent = parent ? parent->parent() : nullptr;
    return grandparent ? grandparent->gameObject().GetComponent<engine::Animator>() : nullptr;
}

// The line-up is updated before it is read, so the slots show the new minigame and baby at once.
// With no valid last slot (outside 0 to 2) the update and the pop-in are skipped and the slots are
// just filled. The wait comes after the filling, so everything is in place when the curtain opens.
engine::Routine SelectMinigameScene::Enter() {
    BlockAll(engine(), true);
    BlockAllDelay(engine(), kEntryBlockSeconds, false);
    // A scene opened before the splash ran (tests, a direct load) still needs a line-up.
    GameData::SetMinigamesQueye(engine());
    lastSelectedBaby = GameData::selectedMinigameIndex(engine());
    if (lastSelectedBaby >= 0 && lastSelectedBaby < 3) {
        babyAnim = engine::Ref<engine::Animator>(SlotAnimator(lastSelectedBaby));
        if (babyAnim) {
            // Shrinks the slot to nothing before its content changes; "showNew" then brings it
            // back.
            babyAnim->Play("defHidden", -1, 0.0f);
        }
        GameData::TestFinishedAndChangeMinigamesQueye(engine());
        if (GameData::bCompletedMinigame(engine())) {
            GameData::ChangeBaby(engine());
            // Rotated once: coming back again (from the hub, say) must not rotate the slot twice.
            GameData::bCompletedMinigame(engine()) = false;
        }
        Invoke("ShowLastBabyMinigame", 0.0f);
    }
    const auto& active = *GameData::activeMinigames(engine());
    const auto& babiesOfSlots = GameData::babiesMG(engine());
    for (std::size_t slot = 0; slot < 3; ++slot) {
        const int minigame = active[slot];
        if (MinigameIcons[slot]) {
            MinigameIcons[slot]->sprite = spritesMinigames[static_cast<std::size_t>(minigame)];
        }
        if (babies[slot]) {
            babies[slot]->SelectMinigame_SetBaby(babiesOfSlots[slot], minigame);
        }
    }
    co_await engine::Wait(kShowDelay);
    if (LevelTransition* transition = LevelTransition::Instance(engine())) {
        transition->ShowScene();
    }
}

void SelectMinigameScene::ShowLastBabyMinigame() {
    if (babyAnim) {
        babyAnim->Play("showNew", -1, 0.0f);
    }
}

// Drops the calls the babies still have pending, before the scene is left.
void SelectMinigameScene::CancelBabies() {
    for (const engine::Ref<BabyController>& baby : babies) {
        if (baby) {
            baby->CancelInvoke();
        }
    }
}

void SelectMinigameScene::Click() {
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->Play_ButtonClick();
    }
}

// The range check stands before the block, so a bad number leaves the screen usable. The slot is
// turned into a minigame and that into a scene name. Clearing the completed flag means that coming
// back without finishing does not change the baby.
void SelectMinigameScene::ButtonBabyClicked(int babyNo) {
    if (babyNo < 0 || babyNo > 2) {
        return;
    }
    BlockAll(engine(), true);
    const int minigame = GameData::SelectMinigame(engine(), babyNo);
    GameData::bCompletedMinigame(engine()) = false;
    const std::string scene = GameData::SceneOfMinigame(engine(), minigame);
    CancelBabies();
    GoTo(scene);
    Click();
}

// Without a live transition the scene is loaded directly, so the buttons still work.
void SelectMinigameScene::GoTo(const std::string& scene) {
    if (LevelTransition* transition = LevelTransition::Instance(engine())) {
        transition->HideSceneAndLoadNext(scene);
    } else {
        engine().scenes().LoadScene(scene);
    }
}

void SelectMinigameScene::ButtonHomeClicked() {
    BlockAll(engine(), true);
    CancelBabies();
    GoTo(kHubScene);
    Click();
}

void SelectMinigameScene::ButtonSettingsClicked() {
    BlockAll(engine(), true);
    if (menuManager && PopUpSettings) {
        menuManager->ShowPopUpMenu(*PopUpSettings);
    }
    Click();
}

void SelectMinigameScene::ButtonMoreGamesClicked() {
    BlockAll(engine(), true);
    if (menuManager && PupUpMoreGames) {
        menuManager->ShowPopUpMenu(*PupUpMoreGames);
    }
    Click();
}

// Maps message names to handlers. "ShowLastBabyMinigame" is listed beside the buttons' operations
// because Enter invokes it by name. The table is built on the first call and shared by all
// instances.
const engine::MessageTable& SelectMinigameScene::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("ButtonBabyClicked", &SelectMinigameScene::ButtonBabyClicked);
        t.On("ButtonHomeClicked", &SelectMinigameScene::ButtonHomeClicked);
        t.On("ButtonMoreGamesClicked", &SelectMinigameScene::ButtonMoreGamesClicked);
        t.On("ButtonSettingsClicked", &SelectMinigameScene::ButtonSettingsClicked);
        t.On("ShowLastBabyMinigame", &SelectMinigameScene::ShowLastBabyMinigame);
        return t;
    }();
    return table;
}

}  // namespace BabySitter
