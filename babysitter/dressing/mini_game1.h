// BabySitter::MiniGame1: the dressing minigame. Six steps: the two dirty pieces into the laundry
// basket (piece 0, then piece 1), then a diaper, a onesie, socks and a bib from the top menu.
//
// Once both dirty pieces are in the basket the side column's four buttons switch the top menu
// between the layers (1 diapers, 2 onesies, 3 socks, 4 bibs); before that they only click. The
// hint for a clothing step is the drag hint when the due layer is shown and otherwise the tap
// hint on the due layer's side button. From the third step on each step makes the baby smile.
#pragma once

#include <vector>

#include "babysitter/minigame_controller.h"
#include "platform/render/sprite.h"

namespace engine {
class Image;
}

namespace BabySitter {

class TopMenu;

class MiniGame1 : public MinigameController {
  public:
    static constexpr int kSteps = 6;

    int selectedMenu = 1;
    engine::SpritePtr rmbActive;
    engine::SpritePtr rmbInactive;
    std::vector<engine::Ref<engine::Image>> rightMenuButtonImages;  // index: layer - 1
    engine::Ref<TopMenu> topMenu;
    engine::Ref<engine::Animator> animRightMenu;
    // How far below the row (units) a copy must be let go to dress the baby.
    float menuDropDistance = 2.5f;

    MiniGame1() { stepCount = kSteps; }

    void Start() override;
    void DirtyClothesInBasket(int itemNo);
    void RightMenuButtonClicked(int menu);

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "BabySitter.MiniGame1"; }

  protected:
    void ShowTut() override;
    void StepCounted(int done) override;
    void SetStartMood() override;
};

}  // namespace BabySitter
