// CleaningTool: one of the room's three cleaning tools (duster, brush, sponge) in its slot.
//
// The room creates one per slot ("Tool01Mask" .. "Tool03Mask") and sets `ToolNo`. Dragged over
// dirt of its own kind it rubs the dirt away (about one full opacity per second); a tool whose
// dirt is all clean is used up and refuses drags. The class-wide values (one set per engine) are
// shared by the room's tools and read by the items and the timer.
#pragma once

#include <array>

#include "house/room/item_data.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/pointer_handler.h"

class CleaningTool : public engine::Component, public engine::PointerHandler {
  public:
    // Slot of the tool being used, 0 when none.
    static int& activeToolNo(engine::Engine& engine);
    // A tool is doing its cleaning motion.
    static bool& bCleaning(engine::Engine& engine);

    ToolType toolType = ToolType::none;
    int ToolNo = 0;
    bool bIskoriscen = false;
    bool bDrag = false;
    engine::Vec2 StartPosition;
    engine::Ref<engine::GameObject> StartParent;
    engine::Ref<engine::GameObject> ActiveToolParent;
    float x = 0.0f;
    float y = 0.0f;
    engine::Vec2 diffPos;
    bool bMovingBack = false;

    // The tool types of the three slots of `room`: duster, brush, sponge for rooms 1..8, else none.
    static std::array<ToolType, 3> ReturnRoomTools(int room);

    void Start() override;
    void Update() override;
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

    // Sends the tool back to its slot (the tutorial's demonstration ends with it).
    void StartMoveBack();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningTool"; }

  private:
    engine::Routine CleanAndMoveBack(engine::Vec2 target);
    engine::Routine MoveBack();
    engine::Routine GlideHome();
    void FollowPointer(const engine::PointerEvent& event);
    void SetSlotMaskShown(bool shown);

    bool cleaningMotion_ = false;  // CleanAndMoveBack is running
};
