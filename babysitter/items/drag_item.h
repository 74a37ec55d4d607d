// BabySitter::DragItem: a thing lying in a minigame scene that the child drags to a target (a
// bowl to the blender, a tissue to the nose, the milk to the bottle).
//
// Only one item may be used at a time: while OneItemEnabledNo is n >= 0 only the item numbered n
// can be picked up (-1 lets every item be dragged); a snapping item sets it to 0. Picked up, the
// item follows the finger under "ActiveItemHolder", never above "TopMovementLimit". Let go (or
// every 0.1 s while dragging when bTestOnlyOnEndDrag is off) it looks for the nearest target
// closer than testDistance to its "TestPoint"; with none it slides home and can be dragged again.
// On a target it plays its kind ("Milk", "Cereal", "FruitBowl", "BlenderTop", "TissueClean"):
// it is used up (never dragged again), slides onto the target, plays its animation and tells the
// minigame ("NextPhase" with the animation's name: "InsertMilk", "InsertCereal", "InsertFruits",
// "PourMash"; the tissue "CleanBaby" once it has wiped; optional receiver). A "FruitBlender" fruit
// hops into the blender in an arc, the lid closes, the minigame hears "NextPhase" and 0.2 s later
// "ShowChoppedFruitBlender" with the item's number, and the fruit is gone a second later.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/pointer_handler.h"

namespace engine {
class Animator;
}

namespace BabySitter {

class DragItem : public engine::Component, public engine::PointerHandler {
  public:
    static int& OneItemEnabledNo(engine::Engine& engine);

    engine::Vec2 StartPosition{};
    float EndScaleFactor = 1.0f;
    bool bIskoriscen = false;
    bool bDrag = false;
    int ItemNo = 0;
    engine::Vec2 diffPos{};
    float testDistance = 2.5f;
    engine::Ref<engine::Animator> animator;
    bool bAnimationActive = false;
    std::string animationType;
    engine::Ref<engine::GameObject> ParentOld;
    engine::Ref<engine::GameObject> DragItemParent;
    engine::Ref<engine::GameObject> TestPoint;
    std::vector<engine::Ref<engine::GameObject>> TargetPoint;
    int targetPointIndex = -1;
    bool bTestOnlyOnEndDrag = true;
    bool bMovingBack = false;

    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;

    void TestTarget();
    void StartMoveBack();
    bool setUp() const { return setUp_; }

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "BabySitter.DragItem"; }

  private:
    engine::Routine SetUp();
    engine::Routine MoveBack();
    engine::Routine SnapToTarget(engine::Ref<engine::GameObject> point);
    engine::Routine Slide(engine::Vec2 to, float rate);
    // "FruitBlender": the fruit hops into the blender, which closes over it.
    engine::Routine IntoTheBlender(engine::Ref<engine::GameObject> point);
    engine::Vec2 TestPosition() const;
    void StopDragging();

    engine::Vec2 dragTarget_{};
    bool setUp_ = false;
};

}  // namespace BabySitter
