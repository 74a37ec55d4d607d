// BabySitter::Minigame5B: the cereal meal. Six steps: the milk, the cereal and the fruit poured
// into the dish one after another, the food stirred with the spoon, five spoonfuls fed to the baby
// and its face wiped with the tissue.
//
// Only the container whose turn it is may be dragged (milk 1, cereal 2, fruit bowl 3). Each one
// poured, it goes away and the next one comes to its place. The dish shows five food layers:
// milk, two of cereal, with fruit, and stirred; the pouring clips call for the next layer, which
// fades in over the one before. Five seconds of stirring bring the stirred layer and let the spoon
// feed.
#pragma once

#include <array>
#include <string>

#include "babysitter/feeding/minigame5.h"
#include "platform/core/math.h"

namespace BabySitter {

class DragItem;

class Minigame5B : public Minigame5 {
  public:
    static constexpr int kSteps = 6;
    static constexpr int kLayers = 5;
    static constexpr int kMilkItemNo = 1;

    engine::Ref<DragItem> Milk;
    engine::Ref<DragItem> Cereal;
    engine::Ref<DragItem> FruitBowl;
    std::array<engine::Ref<engine::GameObject>, kLayers> DishFood;

    Minigame5B() { stepCount = kSteps; }

    void Start() override;
    void NextPhase(const std::string& text);
    void ChangeSpriteCereal(int index);
    void ChangeSpriteFruitsBowl();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "BabySitter.Minigame5B"; }

  private:
    engine::Routine WaitNextPhase(std::string text);
    engine::Routine Poured(engine::Ref<DragItem> used, engine::Ref<DragItem> next, int nextNo);
    engine::Routine FruitPoured();
    engine::Routine Mixed();
    // The used container slides off to where the next one waits and hides; the next one comes
    // to the used one's place.
    engine::Routine MoveContainers(engine::Ref<DragItem> used, engine::Ref<DragItem> next);
    engine::Routine Slide(engine::Ref<DragItem> item, engine::Vec2 to, float rate);
    engine::Routine WaitChangeSprite(int index);
};

}  // namespace BabySitter
