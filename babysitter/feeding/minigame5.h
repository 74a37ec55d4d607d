// BabySitter::Minigame5: what the two feeding minigames share once the food is in the dish.
//
// The baby sits in its high chair with its bib on, happy. When the food is ready the spoon pops
// up in the dish; five spoonfuls later ("FeedBaby") the spoon goes away, the tissue fades in and
// only it may be dragged; wiping the face with it ("CleanBaby") finishes the minigame and the
// baby smiles. Both messages are acted on whenever they arrive. Each step's hint shows when the
// things of that step are ready, not at the moment the step is counted.
#pragma once

#include <string>

#include "babysitter/minigame_controller.h"

namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace BabySitter {

class Spoon;

class Minigame5 : public MinigameController {
  public:
    static constexpr int kTissueItemNo = 4;

    int fruitCount = 0;
    int phase = 0;
    engine::Ref<engine::Animator> animDish;
    engine::Ref<engine::Animator> animSpoon;  // its object carries the Spoon
    engine::Ref<engine::CanvasGroup> cgTissue;
    engine::Ref<engine::GameObject> DishFoodEndPos;

    Minigame5() { minigame = 4; }

  protected:
    void SetStartMood() override;
    // Hints show through ShowStepHint when their step is ready.
    void ShowTut() override {}
    void ShowStepHint();
    void PlayShowItem(float delay = 0.0f);
    Spoon* TheSpoon();

    // The food shown and slid up to DishFoodEndPos in 1 s, growing from 0.8 to full size.
    engine::Routine SlideFoodUp(engine::Ref<engine::GameObject> food);
    // The spoon pops up and may be used; `stir` makes it stir before it feeds.
    engine::Routine ShowSpoon(bool stir);
    // Shared tail of both variants: "FeedBaby" and "CleanBaby".
    bool FeedingPhase(const std::string& text);

  private:
    void FeedBaby();
    void CleanBaby();
    engine::Routine FadeTissue(bool in);
};

}  // namespace BabySitter
