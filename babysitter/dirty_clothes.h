// BabySitter::DirtyClothes: a dirty piece the child takes off the baby and drops into the laundry
// basket (the dressing and the diaper minigames).
//
// In the dressing minigame a piece may be picked up only at its step (DirtyItemNo equal to the
// step counter). Held, it follows the finger under ActiveItemHolder, never with its top above
// TopMovementLimit; an optional Flower image fades in to cover the baby. Every 0.1 s it tests the
// distance from TestPoint to TargetPoint: closer than SnapDistance, the basket plays "Basket" and
// the piece flies into it, shrinking; once there the minigame hears "DirtyClothesInBasket" with
// DirtyItemNo and the piece is gone half a second later. Let go anywhere else it travels home and
// the Flower fades out again.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/pointer_handler.h"

namespace BabySitter {

class DirtyClothes : public engine::Component, public engine::PointerHandler {
  public:
    int DirtyItemNo = 0;
    engine::Ref<engine::GameObject> TargetPoint;
    engine::Ref<engine::GameObject> TestPoint;
    float SnapDistance = 1.0f;
    engine::Ref<engine::GameObject> ActiveItemHolder;
    engine::Ref<engine::GameObject> TestTopMovementLimit;
    engine::Ref<engine::GameObject> TopMovementLimit;
    int mouseFollowSpeed = 10;
    engine::Ref<engine::GameObject> Flower;

    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;

    void TestDistance();
    bool dragging() const { return bDrag; }
    bool snapping() const { return bSnapToTarget; }

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "BabySitter.DirtyClothes"; }

  private:
    bool MayDrag() const;
    void StartMoveBack();
    engine::Routine MoveBack();
    engine::Routine IntoTheBasket();
    engine::Routine FadeFlower(bool in);

    engine::Vec2 StartPosition{};
    engine::Ref<engine::GameObject> StartParent;
    engine::Vec2 dragTarget_{};
    engine::Vec2 grabOffset_{};
    bool bDrag = false;
    bool bEnableDrag = true;
    bool bMovingBack = false;
    bool bSnapToTarget = false;
    engine::RoutineId flowerFade_{};
};

}  // namespace BabySitter
