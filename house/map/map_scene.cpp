/*
 * Handles the house map's buttons: choosing a room, leaving for the hub or another game, opening
 * and closing pop-ups, and switching the sound. A room choice is written to the shared game state
 * first, then input is blocked and a routine loads the scene after a short wait. The blocker is
 * one canvas group that BlockNow finds and switches.
 */
#include "house/map/map_scene.h"

#include "house/game_data.h"
#include "house/room/room_scene.h"
#include "kit/analytics_manager.h"
#include "kit/game_session.h"
#include "kit/goto_other_game.h"
#include "kit/menu_manager.h"
#include "kit/sound_manager.h"
#include "platform/core/engine.h"
#include "platform/services/service_access.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

const engine::MessageTable& MapScene::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("btnPlayClick", &MapScene::btnPlayClick);
        t.On("btnMoreGamesClick", &MapScene::btnMoreGamesClick);
        t.On("btnBackClick", &MapScene::btnBackClick);
        t.On("btnBackNo", &MapScene::btnBackNo);
        t.On("btnBackYes", &MapScene::btnBackYes);
        t.On("btnSoundClick", &MapScene::btnSoundClick);
        t.On("ClickSound", &MapScene::ClickSound);
        t.On("OpenOtherGame", &MapScene::OpenOtherGame);
        return t;
    }();
    return table;
}

void MapScene::Start() {
    engine::Engine& e = engine();
    if (AnalyticsManager* analytics = AnalyticsManager::instance(e)) {
        analytics->SendSceneName("CleanHouseStart");
    }
    BlockNow(false);
    // Reads the stored mark again, so the value in memory agrees with the Preferences whenever the
    // map opens.
    GameData::TutorialShown(engine()) = engine::PreferencesOf(e).GetInt("TUTORIAL", 0);
    ShowSoundIcon(SoundManager::soundOn(e) == 1);
    // The time scale belongs to the engine, not to the scene, so a value set before the map opened
    // would otherwise stay in force.
    e.time().timeScale = 1.0f;
}

void MapScene::btnPlayClick(int roomNo) {
    ClickSound();
    GameData::CurrentLevel(engine()) = roomNo;
    RoomScene::selectedRoom(engine()) = roomNo;
    // Blocks at once, so a second tap during the 0.3 seconds cannot pick another room or start a
    // second load.
    BlockNow(true);
    StartRoutine(LoadAfter(0.3f, "Room"));
}

void MapScene::btnMoreGamesClick() {
    ClickSound();
    MenuManager* manager = menuManager.Get();
    engine::GameObject* popUp = PopUpCrossPromotion.Get();
    if (manager != nullptr && popUp != nullptr) {
        manager->ShowPopUpMenu(*popUp);
    }
}

void MapScene::btnBackClick() {
    ClickSound();
    StartRoutine(LoadAfter(0.8f, "MainScene"));
}

void MapScene::btnBackNo() {
    ClickSound();
    MenuManager* manager = menuManager.Get();
    engine::GameObject* popUp = PopUpAreYouSure.Get();
    if (manager != nullptr && popUp != nullptr) {
        manager->ClosePopUpMenu(*popUp);
    }
}

void MapScene::btnBackYes() {
    ClickSound();
    // Resets only the value in memory; the stored "LastLevel" stays, and GameData::UnlockLevel
    // writes it again only when memory exceeds it.
    GameData::LastLevel(engine()) = 1;
    BlockNow(true);
    MenuManager* manager = menuManager.Get();
    engine::GameObject* popUp = PopUpAreYouSure.Get();
    if (manager != nullptr && popUp != nullptr) {
        manager->ClosePopUpMenu(*popUp);
    }
    StartRoutine(LoadAfter(0.8f, "MainScene"));
}

void MapScene::btnSoundClick() {
    SoundManager* sound = SoundManager::Instance(engine());
    if (sound != nullptr) {
        const bool on = SoundManager::soundOn(engine()) == 1;
        sound->SetSound(!on);
        ShowSoundIcon(!on);
    }
    // Comes after the switch, so the click is requested under the new setting.
    ClickSound();
}

void MapScene::ClickSound() {
    if (SoundManager* sound = SoundManager::Instance(engine())) {
        sound->Play_ButtonClick();
    }
}

void MapScene::OpenOtherGame(const std::string& sceneName) {
    TearDownGame(engine(), GameKind::House);
    GotoOtherGame::OnLoadScene(engine(), sceneName);
}

engine::Routine MapScene::SetBlockAll(float time, bool blockRays) {
    co_await engine::Wait(time);
    BlockNow(blockRays);
}

// The lookup repeats on each call until a blocker is found, then the reference is reused. Without
// one the call does nothing and input stays open.
void MapScene::BlockNow(bool block) {
    if (BlockAll.Get() == nullptr) {
        if (engine::GameObject* blocker = engine().Find("Canvas/BlockAll")) {
            BlockAll = blocker->GetComponent<engine::CanvasGroup>();
        }
    }
    engine::CanvasGroup* group = BlockAll.Get();
    if (group == nullptr) {
        return;
    }
    group->blocksRaycasts = block;
    // Visibility follows blocking: the group is opaque while it stops touches and invisible while
    // it lets them through.
    group->alpha = block ? 1.0f : 0.0f;
}

void MapScene::ShowSoundIcon(bool on) {
    if (engine::Image* icon = BtnSoundIcon.Get()) {
        icon->sprite = on ? SoundOn : SoundOff;
    }
}

// The scene name is taken by value because the routine resumes after the caller has returned; a
// reference to the temporary string made from "Room" would be dangling by then.
engine::Routine MapScene::LoadAfter(float seconds, std::string scene) {
    co_await engine::Wait(seconds);
    LoadSceneLogged(engine(), scene);
}
