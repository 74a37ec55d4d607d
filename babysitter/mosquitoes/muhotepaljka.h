// BabySitter::Muhotepaljka: the fly swatter, on its touch area. Once enabled the swatter flies in
// from the right; a tap on the touch area swings it to the tap point ("Smack"), and the clip's end
// event (AnimSmackEnd, relayed by the picture) sends "Smack" to every collider on the layer
// "Tool1Interact" within testDistance of the striking point. A tap that meets no mosquito only
// plays the swat, and a tap on the baby (babyGuard's rectangle) does not swing at all.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/pointer_handler.h"

namespace engine {
class Animator;
}

namespace BabySitter {

class Muhotepaljka : public engine::Component, public engine::PointerHandler {
  public:
    static constexpr float kSwingSeconds = 0.25f;
    static constexpr const char* kSwatLayer = "Tool1Interact";

    bool bEnabled = false;
    bool bAnimation = false;
    engine::Ref<engine::GameObject> swatter;    // the picture that moves
    engine::Ref<engine::GameObject> TestPoint;  // its striking point
    float testDistance = 0.5f;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> babyGuard;  // taps inside its rectangle never swing
    float timePom = 0.0f;
    engine::Vec2 startPos{};
    engine::Vec2 endPos{};

    void Start() override;
    void Update() override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void Hide();
    void AnimSmackEnd();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "BabySitter.Muhotepaljka"; }

  private:
    bool OnTheBaby(engine::Vec2 worldPoint) const;
};

}  // namespace BabySitter
