// BabySitter::Minigame3: the sleeping minigame. Four preparations in any order (a toy and the
// pacifier from the top menu, the blanket pulled up, the night lamp switched on), then rocking
// the cradle until the baby sleeps: five steps.
//
// Each preparation counts once however often its message comes; the blanket and the lamp can be
// undone, which takes the step back without a sound. The cradle's swings count only while all
// four preparations are in place.
#pragma once

#include <string>

#include "babysitter/minigame_controller.h"

namespace BabySitter {

class ItemAction;
class TopMenu;

class Minigame3 : public MinigameController {
  public:
    static constexpr int kSteps = 5;
    static constexpr int kPrepared = 4;

    int phase = 0;
    bool bToy = false;
    bool bPacifier = false;
    bool bBlanket = false;
    bool bLamp = false;
    engine::Ref<TopMenu> topMenu;
    engine::Ref<ItemAction> Blanket;
    engine::Ref<ItemAction> Lamp;
    engine::Ref<ItemAction> Cradle;
    engine::Ref<engine::GameObject> psSleeping;

    Minigame3() {
        stepCount = kSteps;
        minigame = 2;
    }

    void Start() override;
    void NextPhase(const std::string& text);
    void UndoPhase(const std::string& text);
    void BabySleep(int state);
    void ButtonHomeClicked();
    void ButtonNextClicked();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "BabySitter.Minigame3"; }

  protected:
    void ShowTut() override;
    void SetStartMood() override;
    void SetCompletedMood() override;

  private:
    bool* FlagOf(const std::string& text);
    void CountSwingsWhenReady();
    void StopSleepingEffect();
};

}  // namespace BabySitter
