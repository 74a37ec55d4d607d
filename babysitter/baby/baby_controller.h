// BabySitter::BabyController: the baby figure's moods (crying, happy, sleepy, eating, bathing,
// brushing teeth), set by the minigames and the selection scene through the figure's animator.
//
// The crying mood wails ("tCryOpenMouth" and the BabyCry sound 0.1 s later) first after 1.5 to
// 4 s, then every 4.5 to 12 s, until another mood cancels the pending call. The clips' completion
// callbacks (AnimHappyCompleted, AnimCryingCompleted) pick a new variant and pace. When it starts
// the controller registers BabyChew and BabyCry to stop when the scene is left.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class Animator;
}

namespace BabySitter {

class SetBabyAtlas;

class BabyController : public engine::Component {
  public:
    // Scene-set parts (any may be missing).
    engine::Ref<engine::GameObject> RedSpots[2];
    engine::Ref<engine::GameObject> Poop;
    engine::Ref<engine::GameObject> DirtCltohes;
    engine::Ref<engine::GameObject> Clothes;
    engine::Ref<engine::GameObject> CleanWithTissue;

    engine::Ref<engine::Animator> anim;
    engine::Ref<SetBabyAtlas> atlas;

    void Awake() override;
    void Start() override;

    void BabyCryingIdle();
    void BabyCryOpenMouth();
    void BabyIdle();
    void BabySmile();
    void BabySleepy();
    void BabySleepy2();
    void BabySleeping();
    void BabyBath();
    void BabyWaitToEat();
    void BabyEat();
    void BabyWaitToBrushTeeth();
    void BabyBrushTeeth(bool brushing);
    void AnimHappyCompleted();
    void AnimCryingCompleted();

    // Selection scene: shows baby `baby` dressed for `minigame` in the mood it starts with.
    void SelectMinigame_SetBaby(int baby, int minigame);

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "BabySitter.BabyController"; }

  private:
    void TakeParts();
    void PlayCalm(const char* state);
    float RandomSpeed(float low, float high);
    static void Show(const engine::Ref<engine::GameObject>& part);
};

}  // namespace BabySitter
