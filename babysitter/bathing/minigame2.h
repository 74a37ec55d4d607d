// BabySitter::Minigame2: the bathing minigame. Seven steps: the tap fills the tub, a toy goes
// into the water, the soap lathers the baby, the shampoo is poured on the head and rubbed into
// lather, the shower rinses every bubble away and is turned off again, the plug drains the tub,
// and the towel dries the baby.
//
// The steps run as a phase machine fed by "NextPhase" messages from the scene's items (the tap
// "ShowerTap", a toy "GiveToy", the tools "Soap", "Shampoo", "BathtubPlug", "Towel", the head's
// lather "ShampooHead"); a message acts only in its phase and is ignored in any other:
//   0 ShowerTap    tap and water run; 2 s later the tub is full (step 1), 1.8 s later the toys
//                  come down (phase 2)
//   2 GiveToy      step 2; the soap may be used (phase 3)
//   3 Soap         step 3; a second later the shampoo may be used; 0.3 s later phase 4
//     Shampoo      (any phase) the rubbing hint; the head's lather area is set out
//   4 ShampooHead  step 4; a second later phase 5
//   5 ShowerTap    the shower runs (phase 6); a second later the bubbles wash away (phase 7)
//   7 ShowerTap    the shower stops, step 5; a second later the plug may be used (phase 9)
//   9 BathtubPlug  the water drains (phase 10) and the toys sink; step 6 a second later, and 2 s
//                  after that the towel may be used (phase 11)
//  11 Towel        the drops stop, step 7: the bath is done.
// Phases 1, 6, 8 and 10 are the waits between. Each step shows its own hint when it is due.
#pragma once

#include <string>

#include "babysitter/minigame_controller.h"

namespace engine {
class Animator;
}

namespace BabySitter {

class BubblesListHolder;
class ItemAction;
class TopMenu;

class Minigame2 : public MinigameController {
  public:
    static constexpr int kSteps = 7;

    engine::Ref<TopMenu> topMenu;
    engine::Ref<engine::Animator> animShower;
    engine::Ref<engine::Animator> animBathWater;
    // The water drops running off the baby: shown and started ("Drip"), stopped ("Dry").
    engine::Ref<engine::GameObject> psBabyWet1;
    engine::Ref<engine::GameObject> psBabyWet2;
    engine::Ref<engine::GameObject> psBabyWet3;
    engine::Ref<ItemAction> shampooHead;  // the head's lather area, set out once shampoo is on
    int phase = 0;
    engine::Ref<BubblesListHolder> bubblesAnimHolder;

    Minigame2() {
        stepCount = kSteps;
        minigame = 1;
    }

    void Awake() override;
    void Start() override;
    void NextPhase(const std::string& text);
    void HideWaterDropsTowel();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "BabySitter.Minigame2"; }

  protected:
    void SetStartMood() override;
    // Each phase shows its own hint.
    void ShowTut() override {}

  private:
    engine::Routine WaitNextPhase(std::string text);
    engine::Routine FillTub();
    engine::Routine Rinse();
    engine::Routine Drain();
    void Hint(int step);
    void StopHint();
    void PlayShower(bool on);
    static void StartDrops(const engine::Ref<engine::GameObject>& drops);
    static void StopDrops(const engine::Ref<engine::GameObject>& drops);
};

}  // namespace BabySitter
