// BabySitter::Minigame5A: the blender meal. Five steps: three fruits into the blender, its button
// pressed, the mash poured from the jug into the dish, five spoonfuls fed to the baby and its face
// wiped with the tissue.
//
// Every fruit may be dragged from the start; each lands in the blender as chopped pieces. The
// button works only once the third fruit is in (a second later). The blender runs for four
// seconds; then the dish pops up and the jug may be lifted. Poured, the mash rises in the dish,
// the blender goes away and the spoon pops up in the dish.
#pragma once

#include <array>
#include <string>

#include "babysitter/feeding/minigame5.h"
#include "platform/render/sprite.h"

namespace engine {
class Image;
}

namespace BabySitter {

class DragItem;
class ItemAction;

class Minigame5A : public Minigame5 {
  public:
    static constexpr int kSteps = 5;
    static constexpr int kFruits = 3;

    engine::Ref<engine::Animator> animBlender;
    engine::Ref<ItemAction> BlenderButton;
    engine::Ref<DragItem> BlenderTopPart;  // the jug
    engine::Ref<engine::GameObject> DishFood;
    std::array<engine::Ref<engine::Image>, kFruits> FruitChops;
    std::array<engine::SpritePtr, kFruits> SpriteFruitChops;  // by fruit number - 1

    Minigame5A() { stepCount = kSteps; }

    void Start() override;
    void NextPhase(const std::string& text);
    void ShowChoppedFruitBlender(int fruitNo);

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "BabySitter.Minigame5A"; }

  private:
    engine::Routine ShowBlender();
    engine::Routine WaitNextPhase(std::string text);
    engine::Routine FruitIn();
    engine::Routine Blend();
    engine::Routine PourMash();
    void SetBlenderButton(bool enabled);
};

}  // namespace BabySitter
