// BabySitter::MoveToy: a toy on the playroom floor that the child carries to the shelf of its
// kind.
//
// Picked up, the toy keeps the offset to the finger and follows it under "ActiveItemHolder",
// never above "TopMovementLimit". Let go, it takes the nearest free place of its own shelf
// closer than testDistance (a place with a child, the shelf's label or a toy, is taken): it is
// placed for good, slides there in 0.25 s, becomes the place's child and tells the minigame
// ("NextPhase"). Dropped anywhere else it slides home in 0.5 s and can be taken again.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/pointer_handler.h"

namespace BabySitter {

class MoveToy : public engine::Component, public engine::PointerHandler {
  public:
    int ShelfIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> TargetPoint;  // the places of its shelf
    float testDistance = 1.0f;
    int targetPointIndex = -1;
    engine::Vec2 StartPosition{};
    engine::Ref<engine::GameObject> ParentOld;
    engine::Ref<engine::GameObject> DragItemParent;
    bool bIskoriscen = false;
    bool bDrag = false;
    bool bMovingBack = false;

    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;

    std::string TypeName() const override { return "BabySitter.MoveToy"; }

  private:
    engine::Routine SetUp();
    engine::Routine MoveBack();
    engine::Routine MoveToPlace(engine::Ref<engine::GameObject> place);
    engine::Routine Slide(engine::Vec2 to, float rate);
    // The nearest free place of the shelf within testDistance, or none.
    engine::Ref<engine::GameObject> FreePlaceNear() const;

    engine::Vec2 offset_{};
    engine::Vec2 dragTarget_{};
};

}  // namespace BabySitter
