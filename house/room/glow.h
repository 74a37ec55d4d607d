// Glow: the soft highlight that follows the item the player is working on.
//
// One per room, on the object "GLOW"; its SpriteRenderer is `imgGlow`. The followed item is a weak
// reference, so a destroyed item simply ends the glow.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace engine {
class SpriteRenderer;
}

class Glow : public engine::Component {
  public:
    engine::Ref<engine::SpriteRenderer> imgGlow;
    engine::Ref<engine::GameObject> ActiveItem;

    void Awake() override;
    // After every update: shows the glow on the active item, or hides it.
    void LateUpdate() override;
    std::string TypeName() const override { return "Glow"; }

    // The glow of the room ("GLOW"), or null.
    static Glow* Of(engine::Engine& engine);
};
