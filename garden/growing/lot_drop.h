// CleaningGarden::LotDrop: a lot taking a dragged tool. Only the tool the lot waits for is taken,
// and only while the lot is not busy: the tool's action plays at once (its animation on the lot's
// "Animation" child and its sound) and a second later the lot moves on. Any other drop does
// nothing; the tool goes back to its place as every released tool does.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/pointer_handler.h"

namespace CleaningGarden {

class ToolDrag;

class LotDrop : public engine::Component, public engine::PointerHandler {
  public:
    engine::Ref<engine::GameObject> toolDragged;  // the tool being worked
    bool canDrop = true;

    void OnDrop(engine::PointerEvent& event) override;

    std::string TypeName() const override { return "CleaningGarden.LotDrop"; }

  private:
    engine::Routine Work();
    void PlayAction(const ToolDrag& tool);

    engine::RoutineId work_{};
};

}  // namespace CleaningGarden
