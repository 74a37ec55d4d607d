// BabySitter::ItemAction: a thing in a minigame scene that turns a tap, a rub or a swipe into a
// step: the shower tap, the lamp, the cradle's mobile, the blender button, the curtains, the
// cream, the shampoo lather, the blanket and the cradle.
//
// Taps need bClickForAction and bEnabled, rubs bDragForAction and bEnabled. The lamp switches on
// ("NextPhase") or off ("UndoPhase") with its parent's animator, then ignores taps for 0.4 s and
// for good once the minigame is completed. Rubbing cream counts the seconds of rubbing and, past
// one second, reports every further rub. Rubbing shampoo makes a lather bubble each time its
// progress passes the next whole number, 20 bubbles in all. Swiping the blanket up or down
// covers or uncovers the baby ("NextPhase" / "UndoPhase" every step of the way); once it is up,
// sideways swipes rock the cradle. The cradle swings toward the side it is pushed; its 1st and 3rd
// counted swings make the baby sleepier ("BabySleep" 1 and 2) and the 5th finishes the step.
// Messages go to the scene controller.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/pointer_handler.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace BabySitter {

class ItemAction : public engine::Component, public engine::PointerHandler {
  public:
    bool bEnabled = true;
    bool bClickForAction = false;
    bool bDragForAction = false;
    std::string gamePhaseState;  // the kind, and the argument of its messages
    float dragProgres = 0.0f;
    float targertProgres = 0.0f;
    std::string BubblesPref;                            // template of one lather bubble
    engine::Ref<engine::GameObject> bubblesAnimHolder;  // where the bubbles go
    std::vector<engine::Ref<engine::GameObject>> bubbles;
    engine::Ref<engine::Image> ShampoDrop;
    bool bBlanketUp = false;
    engine::Vec2 StartPos{};
    engine::Ref<engine::GameObject> EndPos;  // position and scale of the blanket pulled up
    engine::Vec2 CradleLeftPos{};
    engine::Vec2 CradleRightPos{};
    int moveCredle = 0;  // 0 still, 1 swinging left, 2 swinging right, 3 returning
    float timePom = 0.0f;
    bool bBlanketMoveCradle = false;
    int cradle_swing_count = 0;
    int lastCompletedSide = 0;  // 0 none, 1 left, 2 right
    bool bCradleCountEnabled = false;
    engine::Ref<engine::Animator> animator;
    bool bLampOn = false;

    void Awake() override;
    void OnPointerClick(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void Update() override;
    void Enable() { bEnabled = true; }
    // Sideways swipes passed on by the blanket (1 left, 2 right), and their end.
    void MoveCradle(int side);
    void ReleasseCradle(int side);
    // Animation event at the end of the curtains' closing.
    void AnimCurtainsEnd();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "BabySitter.ItemAction"; }

  private:
    void DisableFor(float seconds);
    void CreateBubbles();
    void BlanketDrag(engine::Vec2 delta);
    void CradleDrag(engine::Vec2 delta);
    void CompleteSwing(int side);
    engine::Routine MoveBlanket(bool up);
    void StopHint();
    void PlaySound(const std::string& slot);
    bool MinigameCompleted() const;
    bool IsCradle() const;
};

}  // namespace BabySitter
