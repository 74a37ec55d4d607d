// CleaningGarden::Seed: a seed packet, dragged as a tool of type `Seeds`. Its child 0 shows the
// picture that names the plant in the customer's request; `GrownPlantSprite` is the plant it
// grows into.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/render/sprite.h"

namespace CleaningGarden {

class Seed : public engine::Component {
  public:
    engine::SpritePtr GrownPlantSprite;

    // The picture of the packet's child 0, or null.
    engine::SpritePtr PacketPlantSprite() const;

    std::string TypeName() const override { return "CleaningGarden.Seed"; }
};

}  // namespace CleaningGarden
