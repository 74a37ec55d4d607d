// BabySitter::CleaningTool: a bath tool the child drags onto the baby: the soap, the shampoo, the
// plug and the towel (and a spray no bath step uses).
//
// Only the tool whose ToolNo equals the class-wide OneToolEnabledNo may be picked up (a number no
// tool has locks them all). Picked up, a tool grows to 1.4 (not the plug), follows the finger
// under "ActiveItemHolder" below "TopMovementLimit", and every 0.1 s looks for what it touches:
// the colliders within testDistance of its "TestPoint" on the layer "Tool" + ToolNo + "Interact".
// One contact at a time is animated for all tools (bCleaning):
//   soap     rubs ("tUpDownClean") and, every 0.1 s over the baby, leaves a lather bubble; the
//            50th bubble finishes it. With AnimateOnlyWhenMovingOverObject a still finger does
//            nothing.
//   shampoo  on its first contact leaves the finger, slides onto the head and pours
//            ("tShampooBottle"); its clip shows the drop (ShampooBottleDrop) and finishes it
//            (ShampooBottleMoveBack).
//   towel    wipes ("tUpDownClean"); each wipe's end (CleaningAnimationFinished) counts a cycle,
//            the last drops dry one cycle before the end, cyclesToFinish cycles finish it.
//   plug     pops ("tPlug"); its clip finishes it (BathTubgPlugMoveBack).
// A finished tool tells the minigame ("NextPhase" with "Soap", "Shampoo", "Towel" or
// "BathtubPlug"), is used up and slides home. Let go early (or on regaining focus mid-drag) a
// tool slides home without effect.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/pointer_handler.h"

namespace engine {
class Animator;
}

namespace BabySitter {

class BubblesListHolder;

enum class ToolType { soap = 0, shampoo = 1, towel = 2, bathtub_plug = 3, spray = 4 };
enum class ToolBehavior {
    AnimateWhenHoveringOverObject = 0,
    AnimateWhenDroppedOnObject = 1,
    AnimateOnlyWhenMovingOverObject = 2,
};

class CleaningTool : public engine::Component, public engine::PointerHandler {
  public:
    // Class-wide, one per engine: the only ToolNo that may be picked up, the tool picked up last,
    // and whether a contact is being animated.
    static int& OneToolEnabledNo(engine::Engine& engine);
    static int& activeToolNo(engine::Engine& engine);
    static bool& bCleaning(engine::Engine& engine);

    ToolType toolType = ToolType::soap;
    ToolBehavior toolBehavior = ToolBehavior::AnimateWhenHoveringOverObject;
    int ToolNo = 0;
    float testDistance = 0.2f;
    int cyclesToFinish = 5;
    int cycles = 0;
    int bubblesCount = 0;
    std::string BubblesPref;                       // template of one lather bubble
    engine::Ref<engine::Animator> AnimationChild;  // the picture's animator (parent: its holder)
    engine::Ref<engine::GameObject> ShampooCover;
    engine::Ref<engine::GameObject> ShampooDrop;
    engine::Ref<engine::GameObject> TowelImage;  // unfolded; its parent shows the folded towel
    engine::Vec2 offPos{};
    engine::Vec2 StartPosition{};
    engine::Ref<engine::GameObject> ParentOld;
    engine::Ref<engine::GameObject> DragItemParent;
    engine::Ref<engine::GameObject> TestPoint;
    engine::Ref<BubblesListHolder> bubblesAnimHolder;
    engine::Ref<engine::GameObject> trPom;  // what it touched last
    bool bIskoriscen = false;               // used up
    bool bDrag = false;
    bool bMovingBack = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;

    // The tool's clips call these through the picture's animation-event relay.
    void ShampooBottleDrop();
    void ShampooBottleMoveBack();
    void BathTubgPlugMoveBack();
    void CleaningAnimationFinished();
    void StartMoveBack();
    void TestContact();
    void MakeBubbles();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "BabySitter.CleaningTool"; }

  private:
    engine::Routine SetUp();
    engine::Routine SlideTo(engine::Ref<engine::GameObject> target);
    engine::Routine MoveBack();
    void PickUp(const engine::PointerEvent& event);
    void Release();
    void ToolCleaningFinished();
    engine::GameObject* Touched();
    // For AnimateOnlyWhenMovingOverObject: whether the finger moved since `last`, which it updates.
    bool FingerMoved(engine::Vec2& last) const;
    void SetFolded(bool folded);
    void Trigger(const char* trigger);
    void StopHint();

    engine::Vec2 dragTarget_{};
    engine::Vec2 finger_{};
    engine::Vec2 fingerAtTest_{};
    engine::Vec2 fingerAtBubble_{};
    bool setUp_ = false;
    bool finished_ = false;
};

}  // namespace BabySitter
