// HouseMenu: the look of the house map's buttons (rooms and the other games) when "Map" starts.
//
// Until the house tutorial is done only room 1 is open: the other buttons keep the locked
// overlays the scene gives them and their titles stand still. Once it is done every button is
// open, and each room stored as cleaned ("Level_" + room = 1) shows its clean picture. Each
// button object has the children "on" (the button proper), "off" (the locked overlay) and "name"
// (the title with an animator). References are weak; missing parts are skipped.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

class HouseMenu : public engine::Component {
  public:
    // Character pictures; one of them, chosen at random, is hidden at start.
    std::vector<engine::Ref<engine::Image>> characters;
    std::vector<engine::Ref<engine::GameObject>> otherGameButtons;
    // Room buttons, index 0 = room 1, and their clean pictures by the same index.
    std::vector<engine::Ref<engine::GameObject>> sweetGameButtons;
    std::vector<engine::SpritePtr> sweetCleanRoomSprites;
    engine::Ref<engine::Animator> aquaruimAnim;
    engine::Ref<engine::GameObject> tutorialHand;

    void Start() override;
    std::string TypeName() const override { return "HouseMenu"; }

  private:
    void HideRandomCharacter();
    void ShowTutorialLook();
    void ShowOpenLook();
};
