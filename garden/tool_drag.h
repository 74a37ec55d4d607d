// CleaningGarden::ToolDrag: a tool the child drags with a finger in the cleaning and gardening
// levels (rake, broom, clippers, spray, sponge, duster; shovel, watering can, fertiliser, seed
// packets, reaping hook). The tool is a world sprite with a collider; `toolType` says which tool
// it is and, in a cleaning level, which trash it works on (TrashOfTool).
//
// While dragged the tool follows the finger with its grab point shifted, so that the finger sits
// at the tool's working end and the rest of the tool stays visible beside it: x by -h always, y by
// +h for the broom, rake and shovel (the finger at their foot), y by -2h for the spray, clippers,
// duster and seeds (the finger at their top); h is a third of the tool's height.
// It never goes to or above the drag limit ("Canvas/DragLimit", read at start); there it keeps its
// last position. Released anywhere, it goes back to where it was picked up. While dragged it
// lets the pointer through, so the pieces under the finger see it enter them and lots see the drop.
//
// In a cleaning level ("CleaningGarden" + level) a drag hides "HintCloud" until the release,
// pauses the cleaning tutorial while it is not passed and shows the highlight of every piece of
// the tool's trash under "Removable" (a branch only while it is still unclipped). In a gardening
// level the shovel and reaping hook pause the tutorial and the tool is drawn over its siblings.
//
// A tool hidden while dragged (its step is over) lets go of the drag as a release does.
//
// The class-wide values (the tool being dragged, where it was picked up, whether it is dragged)
// are kept once per engine.
#pragma once

#include <limits>
#include <string>

#include "garden/garden_types.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/pointer_handler.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace CleaningGarden {

class ToolDrag : public engine::Component, public engine::PointerHandler {
  public:
    // The tool object being dragged, or none.
    static engine::Ref<engine::GameObject>& toolBeingDragged(engine::Engine& engine);
    // Where the dragged tool was when its drag began.
    static engine::Vec2& startPosition(engine::Engine& engine);
    static bool& dragging(engine::Engine& engine);
    // The ToolDrag of the tool being dragged, or null.
    static ToolDrag* BeingDragged(engine::Engine& engine);

    ToolType toolType = ToolType::Rake;
    engine::Ref<engine::Animator> anim;  // the tool's animation while it is dragged
    // World position of "Canvas/DragLimit" (read at start, brought up to date at each drag): the
    // tool stays below its y. No limit without one.
    engine::Vec2 dragLimit{0.0f, std::numeric_limits<float>::max()};

    void Start() override;
    void OnDisable() override;
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

    // The dragged clippers match no trash for `seconds` (their type is `Seeds` meanwhile), so one
    // pass clips one branch.
    void DisableClippingForSeconds(float seconds);
    // Off: the tool ignores the finger and stays where it is (a stain being sprayed); on again: it
    // follows the finger, and a release that came meanwhile puts it back as a release does.
    void SetDragHandling(bool on);
    bool dragHandling() const { return dragHandling_; }

    // How far the grab point of a tool of `type` and `height` (world units) lies from the finger.
    static engine::Vec2 GrabShift(ToolType type, float height);

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.ToolDrag"; }

  private:
    engine::Routine ClippingPause(float seconds);
    void BeginInCleaningLevel();
    void BeginInGardeningLevel();
    void EndDrag();
    // The tool's drawn height in world units (its sprite, else its rectangle).
    float Height() const;

    float grabHeight_ = 0.0f;  // the tool's height when the drag began
    bool dragHandling_ = true;
    bool endPending_ = false;  // released while the drag handling was off
    engine::RoutineId clippingPause_{};
};

// Whether `sceneName` is a cleaning level's scene ("CleaningGarden" followed by its number).
bool IsCleaningLevelScene(const std::string& sceneName);
// Lets the pointer through `object` (and its children) or makes it take hits again.
void SetBlocksPointer(engine::GameObject& object, bool blocks);

}  // namespace CleaningGarden
