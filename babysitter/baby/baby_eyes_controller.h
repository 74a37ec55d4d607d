// BabySitter::BabyEyesController: the baby's eyes follow the finger.
//
// While a finger is down each eyeball moves towards a point 10 units from its centre in the
// direction of the finger, by clamp(4 x frame time, 0, 1) of the way each frame. For 2 s after the
// finger lifts the eyes return to the centre the same way; then they are left to the animation.
// Multi-touch is switched off when the figure starts. A figure without its eyeballs does nothing.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace BabySitter {

class BabyEyesController : public engine::Component {
  public:
    engine::Ref<engine::GameObject> EyeLeft;
    engine::Ref<engine::GameObject> EyeRight;
    engine::Vec2 targetPosLeft{};
    engine::Vec2 targetPosRight{};
    float timeLastMB = 0.0f;

    void Start() override;
    void Update() override;

    std::string TypeName() const override { return "BabySitter.BabyEyesController"; }
};

// The eyeball's offset from its holder's centre, in its parent's units.
engine::Vec2 EyeOffset(const engine::GameObject& eyeBall);

}  // namespace BabySitter
