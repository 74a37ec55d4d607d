// Aquarium::TorchControls: the torch of the throat game. While a finger pressed in the game is
// down the light (`light`, the hole in the dark veil) glides to it, kept inside `area` (the open
// mouth), and the torch picture (`torch`) goes with it, below and to the right so the finger
// never hides the light; the press that opened the game does not move it. The pointing hand
// (`hint`) shows on the torch while no finger is down. Each time the game is shown the light
// starts again at `lightStartPosition`.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Aquarium {

class TorchControls : public engine::Component {
  public:
    engine::Ref<engine::GameObject> light;
    engine::Ref<engine::GameObject> torch;
    engine::Ref<engine::GameObject> area;
    engine::Ref<engine::GameObject> hint;  // the hand on the torch, until the finger is down
    engine::Vec2 lightStartPosition{};     // local to the light's parent
    engine::Vec2 torchOffset{};            // from the light, local to the torch's parent
    float followSpeed = 14.0f;

    void OnEnable() override;
    void Update() override;
    std::string TypeName() const override { return "Aquarium.TorchControls"; }

  private:
    void PlaceTorch();
    bool following_ = false;
};

}  // namespace Aquarium
