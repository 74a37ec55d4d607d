// MapScene: the controller of the house map "Map", where the child picks one of the eight rooms,
// opens another game or the more-games pop-up, switches the sound and goes back to the hub.
//
// It sits on the scene's main camera object, so the back key's action "btnBackClick" reaches it.
// Scene references are weak; a missing one skips its part (the blocker is then looked up as
// "Canvas/BlockAll"). Scene loads are delayed by routines that end with the scene.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
}  // namespace engine

class MenuManager;

class MapScene : public engine::Component {
  public:
    engine::SpritePtr SoundOn, SoundOff;
    engine::Ref<engine::Image> BtnSoundIcon;
    engine::Ref<engine::GameObject> PopUpCrossPromotion;
    engine::Ref<engine::GameObject> PopUpAreYouSure;
    engine::Ref<MenuManager> menuManager;
    engine::Ref<engine::CanvasGroup> BlockAll;
    engine::Ref<engine::Animator> menuAnimator;

    void Start() override;

    // Chooses room `roomNo` and loads "Room" 0.3 s later, with input blocked meanwhile.
    void btnPlayClick(int roomNo);
    void btnMoreGamesClick();
    // Loads the hub "MainScene" 0.8 s later.
    void btnBackClick();
    // Closes the leave-confirmation pop-up.
    void btnBackNo();
    // Confirms leaving: closes the pop-up, blocks input and loads "MainScene" 0.8 s later.
    void btnBackYes();
    void btnSoundClick();
    void ClickSound();
    // Leaves the house game for the game whose entry scene is `sceneName`: the house sound
    // manager and global variables go, the opening is reported and the scene loads (an unknown
    // scene is logged and the map stays).
    void OpenOtherGame(const std::string& sceneName);
    // Waits `time` seconds, then makes the blocker stop every touch or let touches through.
    engine::Routine SetBlockAll(float time, bool blockRays);

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "MapScene"; }

  private:
    void BlockNow(bool block);
    void ShowSoundIcon(bool on);
    engine::Routine LoadAfter(float seconds, std::string scene);
};
