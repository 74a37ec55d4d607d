// Aquarium::FishDragScript: a fish of the decoration tank that the finger can pick up.
//
// Touch down stops its swimming; it follows the finger (the aquarium's drag-following rule,
// capped at `topMarker` of the screen height) drawn over the tank and catalogues. Held over the
// trash can "Canvas/Footer/Trash" the can grows ("TrashScaleUp") and the fish is marked; let go
// there, the fish is thrown away (one fewer of its kind in fishIndexes, or, during the
// decoration tutorial, the tutorial ends). Let go anywhere else, or the app paused while it is
// held, it goes back into the tank at its start point and swims on once the tutorial is over.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/pointer_handler.h"

namespace Aquarium {

class FishDragScript : public engine::Component, public engine::PointerHandler {
  public:
    float draggingSpeed = 14.0f;
    engine::Vec2 offsetVector{};
    float topMarker = 0.73f;
    int siblingIndex = 0;  // the fish's kind
    bool destroyItem = false;

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    bool held() const { return held_; }
    std::string TypeName() const override { return "Aquarium.FishDragScript"; }

  private:
    void Follow();
    void UpdateTrash();
    void BackToTank();
    void SetHolding(bool holding);

    bool held_ = false;
    engine::Vec2 finger_{};
};

}  // namespace Aquarium
