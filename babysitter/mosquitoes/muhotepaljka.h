// BabySitter::Muhotepaljka: the fly swatter. Once enabled the swatter flies in from the right;
// a tap on its touch area swings it to the tap point ("Smack"), and when the swing ends every
// mosquito within testDistance of the striking point is swatted. A tap that meets no mosquito
// only plays the swat.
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

    bool bEnabled = false;
    bool bAnimation = false;
    engine::Ref<engine::GameObject> swatter;    // the picture that moves
    engine::Ref<engine::GameObject> TestPoint;  // its striking point
    float testDistance = 0.5f;
    engine::Ref<engine::Animator> anim;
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
};

}  // namespace BabySitter
