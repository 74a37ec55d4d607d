// BabySitter::ToyClickAnimation: a toy that plays its little animation when tapped (the rattle
// "Zvecka" also rattles).
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/pointer_handler.h"

namespace engine {
class Animator;
}

namespace BabySitter {

class ToyClickAnimation : public engine::Component, public engine::PointerHandler {
  public:
    std::string AnimationName;
    engine::Ref<engine::Animator> anim;

    void Awake() override;
    void OnPointerClick(engine::PointerEvent& event) override;
    std::string TypeName() const override { return "BabySitter.ToyClickAnimation"; }
};

}  // namespace BabySitter
