// CleaningGarden::SeedButtonToggle: the seed bag beside the tools. A tap opens or closes the
// packets of the plants being grown: the sibling panel "SeedsFlowers" while flowers are asked for,
// "SeedsVegetables" after. A world sprite with a collider, tapped as the world's items are.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/pointer_handler.h"

namespace CleaningGarden {

class SeedButtonToggle : public engine::Component, public engine::PointerHandler {
  public:
    void OnPointerClick(engine::PointerEvent& event) override;
    void Toggle();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.SeedButtonToggle"; }
};

}  // namespace CleaningGarden
