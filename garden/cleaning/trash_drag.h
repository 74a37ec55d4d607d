// CleaningGarden::TrashDrag: one piece of mess in a cleaning level, a child of "Removable". It
// carries the piece's `trashType`; only loose trash (`DraggableTrash`) can be picked up, and it
// then follows the finger (never to or above the drag limit) until it is dropped into the bin or
// released elsewhere, when it goes back to where it lay. While carried it lets the pointer
// through, so the bin under the finger gets the drop.
//
// The piece being carried is kept once per engine.
#pragma once

#include <limits>
#include <string>

#include "garden/garden_types.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/pointer_handler.h"

namespace engine {
class GameObject;
}

namespace CleaningGarden {

class TrashDrag : public engine::Component, public engine::PointerHandler {
  public:
    // The piece being carried, or none.
    static engine::Ref<engine::GameObject>& trashBeingDragged(engine::Engine& engine);

    TrashType trashType = TrashType::DraggableTrash;
    engine::Vec2 startPosition{};
    // World position of "Canvas/DragLimit" (read at start): no limit without one.
    engine::Vec2 dragLimit{0.0f, std::numeric_limits<float>::max()};

    void Start() override;
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

    std::string TypeName() const override { return "CleaningGarden.TrashDrag"; }

  private:
    int restingOrder_ = 0;  // the sprite's order while the piece lies on the ground
};

// The world position of "Canvas/DragLimit", or a limit nothing reaches (with a log line) when
// the scene has none.
engine::Vec2 ReadDragLimit(engine::Engine& engine);
// `limit` brought up to date when the scene has a drag limit (the canvas may have laid it out
// since it was read).
engine::Vec2 RefreshDragLimit(engine::Engine& engine, engine::Vec2 limit);
// Stops the cleaning tutorial's animation while the tutorial is not passed.
void PauseCleaningTutorial(engine::Engine& engine);

}  // namespace CleaningGarden
