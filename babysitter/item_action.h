// BabySitter::ItemAction: a thing in a minigame scene that turns a tap or a rub into a step: the
// shower tap, the lamp, the cradle's mobile, the blender button, the curtains, the cream.
//
// Taps need bClickForAction and bEnabled, rubs bDragForAction and bEnabled. The lamp switches on
// ("NextPhase") or off ("UndoPhase") with its parent's animator, then ignores taps for 0.4 s and
// for good once the minigame is completed. Rubbing cream counts the seconds of rubbing and, past
// one second, reports every further rub. Messages go to the scene controller.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/pointer_handler.h"

namespace engine {
class Animator;
}

namespace BabySitter {

class ItemAction : public engine::Component, public engine::PointerHandler {
  public:
    bool bEnabled = true;
    bool bClickForAction = false;
    bool bDragForAction = false;
    std::string gamePhaseState;  // the kind, and the argument of its messages
    float dragProgres = 0.0f;
    engine::Ref<engine::Animator> animator;
    bool bLampOn = false;

    void Awake() override;
    void OnPointerClick(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void Enable() { bEnabled = true; }
    // Animation event at the end of the curtains' closing.
    void AnimCurtainsEnd();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "BabySitter.ItemAction"; }

  private:
    void DisableFor(float seconds);
    void StopHint();
    void PlaySound(const std::string& slot);
    bool MinigameCompleted() const;
};

}  // namespace BabySitter
