// BabySitter::SelectMinigameScene: the selection scene "BabySitterSelectMinigame": three babies,
// each standing for one minigame.
//
// On entry input is blocked for 1.1 s. Coming back from a minigame, the slot last played hides
// ("defHidden"), is rotated when its minigame was finished (its minigame to the back of the queue,
// the spare baby in), and shows again ("showNew"). Each slot's icon and baby are then set from
// GameData, and 1 s later the curtain opens. Tapping a baby loads its minigame through the curtain
// (the feeding minigame alternates its two scenes); Home returns to the hub; the gear opens the
// sound switches in a pop-up on this scene.
#pragma once

#include <array>
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace BabySitter {

class BabyController;
class MenuManager;

class SelectMinigameScene : public engine::Component {
  public:
    engine::Ref<MenuManager> menuManager;
    engine::Ref<engine::GameObject> PupUpMoreGames;
    engine::Ref<engine::GameObject> PopUpSettings;  // the sound switches
    std::array<engine::Ref<BabyController>, 3> babies;
    std::array<engine::Ref<engine::Image>, 3> MinigameIcons;
    std::array<engine::SpritePtr, 8> spritesMinigames;
    int lastSelectedBaby = -1;
    engine::Ref<engine::Animator> babyAnim;

    void Start() override;

    void ButtonBabyClicked(int babyNo);
    void ButtonHomeClicked();
    void ButtonMoreGamesClicked();
    // The grown-ups' corner: the home screen with the sound switch.
    void ButtonSettingsClicked();
    void ShowLastBabyMinigame();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "BabySitter.SelectMinigameScene"; }

  private:
    engine::Routine Enter();
    engine::Animator* SlotAnimator(int slot) const;
    void CancelBabies();
    void GoTo(const std::string& scene);
    void Click();
};

}  // namespace BabySitter
