// BabySitter::Minigame7: mosquitoes at night. Twelve mosquitoes arrive (two every 4 s from 5 s
// on, counting those already in the scene) around the crying baby; every one must be swatted, and
// the progress bar fills a little with each hit.
// Then the cream tube is tapped, the cream rubbed into the bites, the curtains closed and the
// night lamp switched on, and the baby falls asleep: five steps. The curtains ignore touches
// until the cream is rubbed in and again once they are closed.
#pragma once

#include <string>
#include <vector>

#include "babysitter/minigame_controller.h"

namespace engine {
class Image;
}

namespace BabySitter {

class ItemAction;
class Muhotepaljka;

class Minigame7 : public MinigameController {
  public:
    static constexpr int kMosquitoes = 12;

    int mosquitosCount = 0;
    int mosqitoHits = 0;
    int phase = 0;
    std::string prefMosquito;  // template of one mosquito
    engine::Ref<engine::GameObject> MosquitosHolder;
    engine::Ref<Muhotepaljka> mt;
    engine::Ref<engine::GameObject> Curtains1;
    engine::Ref<engine::GameObject> Curtains2;
    engine::Ref<ItemAction> LampHandle;
    engine::Ref<ItemAction> Krema;
    engine::Ref<engine::Animator> animKrema;
    engine::Ref<engine::GameObject> SpotsHolderHead;
    engine::Ref<engine::GameObject> SpotsHolderBody;
    engine::Ref<ItemAction> RubCream;
    engine::Ref<engine::GameObject> psSleeping;
    std::vector<engine::Ref<engine::Image>> CremeSpots;

    Minigame7() {
        stepCount = 5;
        minigame = 6;
    }
    void Awake() override;
    void Start() override;

    void NextPhase(const std::string& text);
    void CreatMoquiotos();
    void ButtonHomeClicked();
    void ButtonNextClicked();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "BabySitter.Minigame7"; }

  protected:
    void SetStartMood() override;
    void SetCompletedMood() override;

  private:
    engine::Routine StartSwatting();
    engine::Routine AllSwatted();
    engine::Routine CreamTapped();
    engine::Routine CurtainsClosed();
    engine::Routine ShowCreamSpots();
    engine::Routine HideCreamSpots();
    void MakeMosquito();
    void ShowSwatProgress();
    void CurtainsIgnoreTouches(bool ignore);
    void ShowTut();
};

}  // namespace BabySitter
