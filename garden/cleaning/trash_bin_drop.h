// CleaningGarden::TrashBinDrop: the bin of a cleaning level. Loose trash dropped on it is counted
// (the hand's step), shown falling in (the bin's child 0 takes the piece's picture and the bin
// plays "trashDrop") and taken off the lawn; anything else dropped on it does nothing.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/pointer_handler.h"

namespace CleaningGarden {

class TrashBinDrop : public engine::Component, public engine::PointerHandler {
  public:
    void OnDrop(engine::PointerEvent& event) override;

    std::string TypeName() const override { return "CleaningGarden.TrashBinDrop"; }
};

}  // namespace CleaningGarden
