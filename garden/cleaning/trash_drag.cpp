/*
 * Lets a finger pick up loose trash, carry it below the drag limit and put it back if no bin takes
 * it. OnBeginDrag claims the per-engine reference, and OnDrag and OnEndDrag act only for the piece
 * that holds it, so one piece moves at a time. Position, drawing order and pointer blocking are
 * changed at pick-up and restored in OnEndDrag. When TrashBinDrop has cleared the reference,
 * OnEndDrag does nothing.
 */
#include "garden/cleaning/trash_drag.h"

#include "garden/global_variables.h"
#include "garden/tool_drag.h"
#include "garden/tutorial_script.h"
#include "kit/per_engine_state.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"

namespace CleaningGarden {

namespace {

constexpr const char* kCleaningTutorial = "CleaningGardenView/AnimationHolder/Body/Tutorial";
constexpr float kCarriedZ = 10.0f;
constexpr int kCarriedOrderBoost = 100;  // a carried piece is drawn over the bin and the others

// Kept per engine rather than in a plain static, so engines in one process do not see each other's
// carried piece.
struct TrashDragState {
    engine::Ref<engine::GameObject> trashBeingDragged;
};

}  // namespace

engine::Vec2 ReadDragLimit(engine::Engine& engine) {
    if (engine::GameObject* limit = engine.FindIncludingInactive("Canvas/DragLimit")) {
        return limit->transform().position();
    }
    engine::Log::Write("Garden: no Canvas/DragLimit in this scene, drags are not limited");
    // OnDrag refuses positions at or above the limit, so the largest float leaves dragging
    // unrestricted.
    return {0.0f, std::numeric_limits<float>::max()};
}

// Unlike ReadDragLimit it keeps the caller's value when the object is missing and logs nothing, as
// it runs at every pick-up.
engine::Vec2 RefreshDragLimit(engine::Engine& engine, engine::Vec2 limit) {
    engine::GameObject* object = engine.FindIncludingInactive("Canvas/DragLimit");
    return object != nullptr ? object->transform().position() : limit;
}

void PauseCleaningTutorial(engine::Engine& engine) {
    if (GlobalVariables::Of(engine).CGTutorialPassed) {
        return;
    }
    if (engine::GameObject* tutorial = engine.Find(kCleaningTutorial)) {
        if (auto* script = tutorial->GetComponent<TutorialScript>()) {
            script->StopAnimation();
        }
    }
}

engine::Ref<engine::GameObject>& TrashDrag::trashBeingDragged(engine::Engine& engine) {
    return PerEngineState<TrashDragState>(engine).trashBeingDragged;
}

void TrashDrag::Start() {
    dragLimit = ReadDragLimit(engine());
}

void TrashDrag::OnBeginDrag(engine::PointerEvent& /*event*/) {
    engine::Engine& e = engine();
    engine::Ref<engine::GameObject>& carried = trashBeingDragged(e);
    // A second finger cannot take another piece while one is carried, because the single reference
    // would then lose the first piece before it was put back.
    if (trashType != TrashType::DraggableTrash ||
        (carried.Get() != nullptr && carried.Get() != &gameObject())) {
        return;
    }
    carried = &gameObject();
    dragLimit = RefreshDragLimit(e, dragLimit);
    // Saved before the first move, since OnEndDrag returns the piece to this spot.
    startPosition = transform().position();
    SetBlocksPointer(gameObject(), false);
    if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) {
        // The boost is added to the piece's own order, so 5 becomes 105, and the old value is kept
        // for OnEndDrag.
        restingOrder_ = sprite->sortingOrder;
        sprite->sortingOrder = restingOrder_ + kCarriedOrderBoost;
    }
    if (engine::GameObject* hint = e.FindIncludingInactive("HintCloud")) {
        hint->SetActive(false);
    }
    PauseCleaningTutorial(e);
}

void TrashDrag::OnDrag(engine::PointerEvent& event) {
    // Past the limit the whole move is skipped, sideways motion included, so the piece waits at
    // its last allowed place. With a limit of 3, a finger at 2.9 moves it and one at 3 does not.
    if (trashBeingDragged(engine()).Get() != &gameObject() ||
        event.worldPosition.y >= dragLimit.y) {
        return;
    }
    transform().SetPosition(event.worldPosition);
    transform().SetLocalZ(kCarriedZ);
}

void TrashDrag::OnEndDrag(engine::PointerEvent& /*event*/) {
    engine::Ref<engine::GameObject>& carried = trashBeingDragged(engine());
    // Also true after a drop in the bin, which has already cleared the reference. Going on would
    // move the counted piece back and show the hint again.
    if (carried.Get() != &gameObject()) {
        return;
    }
    transform().SetPosition(startPosition);
    // Depth is reset to 0 rather than restored, so pieces are expected to lie at local z 0.
    transform().SetLocalZ(0.0f);
    if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) {
        sprite->sortingOrder = restingOrder_;
    }
    SetBlocksPointer(gameObject(), true);
    carried = nullptr;
    // The bubble hidden while carrying comes back, so the child still sees what to do.
    if (engine::GameObject* hint = engine().FindIncludingInactive("HintCloud")) {
        hint->SetActive(true);
    }
}

}  // namespace CleaningGarden
