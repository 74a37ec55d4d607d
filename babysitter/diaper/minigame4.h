// BabySitter::Minigame4: the diaper-changing minigame. Six steps: the dirty diaper into the
// basket, a clean diaper from the top menu, the tissue to the runny nose, a tap on the cream tube,
// the cream rubbed into the rash, and the teeth brushed with the toothbrush.
//
// The tissue and the toothbrush come from the side menu, which slides in once the clean diaper
// is on; each can be picked up only at its own step. Tapping the tube fades cream onto every rash
// spot; once the cream is fully shown the rubbing area appears, and rubbing it in fades cream and
// rash away. Two seconds after Next shows, the baby smiles.
#pragma once

#include <string>
#include <vector>

#include "babysitter/minigame_controller.h"
#include "platform/render/sprite.h"

namespace engine {
class Image;
}

namespace BabySitter {

class ItemAction;
class TopMenu;

class Minigame4 : public MinigameController {
  public:
    static constexpr int kSteps = 6;

    int selectedMenu = 1;
    engine::Ref<TopMenu> topMenu;
    engine::Ref<engine::Animator> animBasket;
    engine::Ref<engine::Animator> animRightMenu;
    engine::Ref<engine::Image> imgCream;
    engine::SpritePtr spriteCream;
    engine::Ref<engine::GameObject> SpotsHolderHead;
    engine::Ref<engine::GameObject> SpotsHolderBody;
    engine::Ref<ItemAction> RubCream;
    float menuDropDistance = 2.5f;

    Minigame4() {
        stepCount = kSteps;
        minigame = 3;
    }

    void Start() override;
    void DirtyClothesInBasket(int itemNo);
    void NextPhase(const std::string& text);

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "BabySitter.Minigame4"; }

  protected:
    void ShowTut() override;
    void StepCounted(int done) override;
    void SetStartMood() override;
    void SetCompletedMood() override;

  private:
    void CollectCreamSpots();
    engine::Routine ShowCreamSpots();
    engine::Routine HideCreamSpots();
    engine::Routine SmileLater();
    void SetCreamAlpha(float alpha);

    std::vector<engine::Ref<engine::Image>> CremeSpots;
};

}  // namespace BabySitter
