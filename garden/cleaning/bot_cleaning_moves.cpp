/*
 * Picks one move per call for a bot that plays a cleaning level, and queues it on the finger.
 * Active loose trash goes to the bin first; only when none is left is the tool on offer matched to
 * its mess and dragged over the first fitting piece. Nothing is remembered between calls: the
 * scene is read afresh, so progress shows up as pieces switched off or animators leaving their
 * first state.
 */
#include "garden/cleaning/bot_cleaning_moves.h"

#include <string>

#include "garden/cleaning/trash_drag.h"
#include "garden/tool_drag.h"
#include "platform/anim/animator.h"
#include "platform/bot/finger.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace CleaningGarden {

namespace {

constexpr float kCarrySeconds = 0.6f;
constexpr float kStrokeSeconds = 0.5f;
constexpr float kSprayWait = 1.1f;  // the spray holds still for a second
constexpr float kIdleWait = 0.3f;

// The first piece under "Removable" that `wanted` accepts.
template <class Wanted>
engine::GameObject* FirstPiece(engine::GameObject& removable, Wanted wanted) {
    for (engine::Transform* child : removable.transform().children()) {
        engine::GameObject& piece = child->gameObject();
        const auto* trash = piece.GetComponent<TrashDrag>();
        // Inactive pieces and children without a TrashDrag are passed over, so `wanted` is asked
        // only about live trash, in child order.
        if (piece.activeSelf() && trash != nullptr && wanted(piece, trash->trashType)) {
            return &piece;
        }
    }
    return nullptr;
}

ToolDrag* ToolOnOffer(engine::Engine& engine) {
    engine::GameObject* tools = engine.FindWithTag("Tools");
    if (tools == nullptr) {
        return nullptr;
    }
    for (engine::Transform* child : tools->transform().children()) {
        if (child->gameObject().activeSelf()) {
            return child->gameObject().GetComponent<ToolDrag>();
        }
    }
    return nullptr;
}

bool StillToClean(const engine::GameObject& piece, TrashType type) {
    // Only a clippable piece is judged by its animator: once that has left "New State" the piece
    // no longer counts, even while it is active. Other types count for as long as they are active.
    if (type != TrashType::Clippable) {
        return true;
    }
    const auto* animator = piece.GetComponent<engine::Animator>();
    return animator == nullptr || animator->IsName("New State");
}

}  // namespace

bool PlayCleaningMove(engine::Engine& engine, engine::Finger& finger) {
    engine::GameObject* removable = engine.Find("Removable");
    if (!IsCleaningLevelScene(engine.scenes().ActiveSceneName()) || removable == nullptr) {
        return false;
    }
    if (engine::GameObject* loose = FirstPiece(
            *removable, [](auto&, TrashType type) { return type == TrashType::DraggableTrash; })) {
        finger.Drag("Removable/" + loose->name(), "TrashBin", kCarrySeconds);
        return true;
    }
    ToolDrag* tool = ToolOnOffer(engine);
    // Waiting still returns true, because false is kept for the scene check at the top.
    if (tool == nullptr || !tool->dragHandling() || ToolDrag::BeingDragged(engine) != nullptr) {
        finger.Wait(kIdleWait);
        return true;
    }
    const TrashType mess = TrashOfTool(tool->toolType);
    engine::GameObject* target =
        FirstPiece(*removable, [mess](const engine::GameObject& piece, TrashType type) {
            return type == mess && StillToClean(piece, type);
        });
    if (target == nullptr || tool->toolType == ToolType::Seeds) {
        finger.Wait(kIdleWait);
        return true;
    }
    finger.Drag("Tools/" + tool->gameObject().name(), "Removable/" + target->name(),
                kStrokeSeconds);
    if (mess == TrashType::Dirt) {
        finger.Wait(kSprayWait);
    }
    return true;
}

}  // namespace CleaningGarden
