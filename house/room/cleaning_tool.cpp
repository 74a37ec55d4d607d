/*
 * Lets a finger carry a tool over dirt, rub the dirt away and then see the tool return to its
 * slot. OnBeginDrag claims the shared active slot number, and OnDrag moves the tool and fades the
 * dirt under it. A drag then ends in one of two routines: CleanAndMoveBack when the dirt is gone,
 * or MoveBack when the finger lifts or time runs out first. Both glide home and only then give the
 * slot number back, so one tool at a time is in use.
 */
#include "house/room/cleaning_tool.h"

#include <cmath>
#include <string>

#include "house/game_data.h"
#include "house/room/room_links.h"
#include "house/room/room_scene.h"
#include "house/tutorial/tutorial.h"
#include "kit/per_engine_state.h"
#include "platform/core/engine.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/render/sprite_renderer.h"

namespace {

// One set per engine, shared by all tools. The accessors below return references, so callers both
// read and write these values.
struct CleaningToolState {
    int activeToolNo = 0;
    bool bCleaning = false;
};

CleaningToolState& State(engine::Engine& engine) {
    return PerEngineState<CleaningToolState>(engine);
}

}  // namespace

int& CleaningTool::activeToolNo(engine::Engine& engine) {
    return State(engine).activeToolNo;
}
bool& CleaningTool::bCleaning(engine::Engine& engine) {
    return State(engine).bCleaning;
}

const engine::MessageTable& CleaningTool::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("StartMoveBack", &CleaningTool::StartMoveBack);
        return t;
    }();
    return table;
}

std::array<ToolType, 3> CleaningTool::ReturnRoomTools(int room) {
    // The order matches the slots: ToolNo 1 is index 0. Rooms 1 to 8 all get the same three tools.
    if (room >= 1 && room <= 8) {
        return {ToolType::duster, ToolType::brush, ToolType::sponge};
    }
    return {ToolType::none, ToolType::none, ToolType::none};
}

void CleaningTool::Start() {
    // The shared values belong to the engine and not to this tool, so they are reset here along
    // with the tool's own.
    bCleaning(engine()) = false;
    bDrag = false;
    activeToolNo(engine()) = 0;
    if (toolType == ToolType::broom) {
        transform().SetLocalPosition({0.48f, 0.69f});
    } else if (toolType == ToolType::duster || toolType == ToolType::sponge ||
               toolType == ToolType::brush) {
        transform().SetLocalPosition({});
    }
    // Taken after the local position is set, because GlideHome steers back to this world position.
    // The parent is kept too, since a drag moves the tool under "ActiveTool".
    StartPosition = transform().position();
    if (engine::Transform* parent = transform().parent()) {
        StartParent = &parent->gameObject();
    }
    ActiveToolParent = engine().Find("ActiveTool");
}

void CleaningTool::Update() {
    // When time runs out in mid-drag the tool goes home by itself. Clearing bDrag keeps this from
    // starting again on the next frame, and makes the later OnEndDrag do nothing.
    if (GameData::bOutOfTime(engine()) && bDrag) {
        StartMoveBack();
        bDrag = false;
    }
}

void CleaningTool::OnBeginDrag(engine::PointerEvent& event) {
    if (GameData::bOutOfTime(engine())) {
        return;
    }
    bCleaning(engine()) = false;
    // While the tutorial runs, only the tool in slot 1 can be picked up, and only in phase 2.
    if (Tutorial::Runs(engine()) && !(ToolNo == 1 && Tutorial::TutorialPhase(engine()) == 2)) {
        return;
    }
    if (RoomScene::bPause(engine()) || PopUpIsOpen(engine())) {
        return;
    }
    // Refused when this tool is used up, held or still on its way, or when any slot is active. The
    // last test covers the other tools, since each keeps its number claimed until it is home.
    if (bIskoriscen || bDrag || activeToolNo(engine()) != 0 || cleaningMotion_ || bMovingBack) {
        return;
    }
    PlaySlot(engine(), "toolClick");
    bDrag = true;
    // Measured from where the finger went down, so the object stays where it was grabbed.
    diffPos = transform().position() - event.pressWorldPosition;
    if (engine::GameObject* active = ActiveToolParent.Get()) {
        transform().SetParent(&active->transform(), true);
    }
    // From here the other tools refuse drags, until the glide home sets this back to 0.
    activeToolNo(engine()) = ToolNo;
}

void CleaningTool::FollowPointer(const engine::PointerEvent& event) {
    x = event.position.x;
    y = event.position.y;
    transform().SetPosition(event.worldPosition + diffPos);
}

void CleaningTool::OnDrag(engine::PointerEvent& event) {
    const bool mine = !bIskoriscen && bDrag && activeToolNo(engine()) == ToolNo;
    if (!mine || GameData::bOutOfTime(engine())) {
        return;
    }
    FollowPointer(event);
    transform().SetLocalScale({1.0f, 1.0f});

    const std::string layerName = "Tool" + std::to_string(ToolNo) + "Interact";
    // Each slot has its own layer of dirt: ToolNo 2 searches only "Tool2Interact". The check for a
    // negative result must come before the shift below, since shifting by a negative count is
    // undefined.
    const int layer = engine().layers().NameToLayer(layerName);
    if (layer < 0) {
        return;
    }
    // The search is a circle of radius 0.5 around the tool itself, not around the finger.
    const std::vector<engine::Collider2D*> found =
        engine().GetSystem<engine::PhysicsWorld>().OverlapCircleAll(transform().position(), 0.5f,
                                                                    1u << layer);
    if (found.empty()) {
        return;
    }
    const float dt = engine().time().deltaTime;
    float lastOld = 0.0f;
    for (engine::Collider2D* collider : found) {
        if (auto* renderer = collider->gameObject().GetComponent<engine::SpriteRenderer>()) {
            // Keeps the alpha from before this step. With alpha 0.5 and a frame of 0.02 s the
            // patch goes to 0.5 - 0.02 - 0.0001 = 0.4799.
            lastOld = renderer->color.a;
            renderer->color = engine::Color::White().WithAlpha(lastOld - dt - 0.005f * dt);
        }
    }
    // The last patch found that has a sprite decides for the group. At 0.5 and 0.02 s it has 0.48
    // left and the rubbing goes on; at 0.11 it has 0.09 left and the whole group is finished
    // below.
    if (lastOld - dt > 0.1f) {
        return;
    }
    engine::Vec2 target;
    for (engine::Collider2D* collider : found) {
        engine::GameObject& dirt = collider->gameObject();
        if (auto* renderer = dirt.GetComponent<engine::SpriteRenderer>()) {
            renderer->color = engine::Color::White().WithAlpha(0.0f);
        }
        // With several patches the tool ends up at the last one.
        target = dirt.transform().position();
        dirt.SendMessage("FadeOut_CleaningTool");
        // The range check guards the index ToolNo - 1, and each patch counts as one action. If two
        // actions are left and two patches finish together, the count goes 2, 1, 0 and the tool is
        // used up, though it still plays its motion and goes home.
        if (ToolNo >= 1 && ToolNo <= 3 && --RoomScene::ToolActionsLeft(engine())[ToolNo - 1] <= 0) {
            bIskoriscen = true;
        }
    }
    // The aim is shifted by tool type: for dirt at (1, 1) the brush goes to (1, 1.3) and the
    // duster to (0.8, 1).
    if (toolType == ToolType::brush) {
        target += {0.0f, 0.3f};
    } else if (toolType == ToolType::duster) {
        target += {-0.2f, 0.0f};
    }
    // The tool lets go of the finger and finishes by itself.
    bDrag = false;
    StartRoutine(CleanAndMoveBack(target));
    if (Tutorial::TutorialPhase(engine()) == 2) {
        Tutorial::TutorialPhase(engine()) = 3;
    }
}

void CleaningTool::OnEndDrag(engine::PointerEvent& /*event*/) {
    const bool wasDragged = bDrag;
    bDrag = false;
    if (wasDragged && !cleaningMotion_) {
        StartMoveBack();
    }
}

void CleaningTool::SetSlotMaskShown(bool shown) {
    engine::GameObject* slot = StartParent.Get();
    if (slot == nullptr) {
        return;
    }
    // The slot's own sprites are off during the glide home and come back once the tool has
    // arrived.
    for (engine::SpriteRenderer* renderer : slot->GetComponents<engine::SpriteRenderer>()) {
        renderer->SetEnabled(shown);
    }
}

engine::Routine CleaningTool::GlideHome() {
    for (int step = 1; step <= 10; ++step) {
        const engine::Vec2 position = transform().position();
        // Each step covers a growing share of the distance still left, so a distance of 1 shrinks
        // to 0.9, 0.72, 0.504 and so on. The tenth step has t = 1 and arrives, after at least 0.2
        // s of waiting in all.
        const float t = std::min(0.1f * static_cast<float>(step), 1.0f);
        transform().SetPosition(position + (StartPosition - position) * t);
        co_await engine::Wait(0.02f);
    }
    transform().SetPosition(StartPosition);
}

engine::Routine CleaningTool::CleanAndMoveBack(engine::Vec2 target) {
    // Until this is cleared after the glide, the tool refuses a new drag and OnEndDrag does not
    // send it back a second time.
    cleaningMotion_ = true;
    RoomScene::bTaskAnim(engine()) = true;
    bCleaning(engine()) = true;
    for (int step = 1; step <= 5; ++step) {
        const engine::Vec2 position = transform().position();
        // The same easing as in GlideHome but with five steps: a distance of 1 shrinks to 0.8,
        // 0.48, 0.192, 0.0384 and 0.
        const float t = std::min(0.2f * static_cast<float>(step), 1.0f);
        transform().SetPosition(position + (target - position) * t);
        co_await engine::Wait(0.02f);
    }
    co_await engine::Wait(0.1f);
    co_await engine::NextFrame();

    // The cleaning motion: the tool's picture (its first child) scrubs to and fro.
    engine::GameObject* motion =
        transform().childCount() > 0 ? &transform().GetChild(0)->gameObject() : nullptr;
    const float length = CurrentStateLength(motion, 0.6f);
    PlayState(motion, "Clean");
    // The loop runs its full time even when there is no picture to move. The picture swings 0.18
    // to each side, about four times a second (25 / 2π), and the child count is checked again each
    // frame because the routine pauses in between.
    for (float t = 0.0f; t < length; t += engine().time().deltaTime) {
        if (motion != nullptr && transform().childCount() > 0) {
            motion->transform().SetLocalPosition({0.18f * std::sin(t * 25.0f), 0.0f});
        }
        co_await engine::NextFrame();
    }
    if (motion != nullptr && transform().childCount() > 0) {
        motion->transform().SetLocalPosition({});
    }

    if (engine::GameObject* slot = StartParent.Get()) {
        transform().SetParent(&slot->transform(), true);
    }
    SetSlotMaskShown(false);
    co_await engine::NextFrame();
    co_await GlideHome();
    SetSlotMaskShown(true);
    // Released only now that the tool is back in its slot, so no other tool can start during the
    // motion or the glide.
    activeToolNo(engine()) = 0;
    cleaningMotion_ = false;
    if (bIskoriscen) {
        engine::GameObject* slot = StartParent.Get();
        engine::Transform* holder = slot ? slot->transform().parent() : nullptr;
        // The "toolInactive" object is looked up beside the slot, under the slot's parent, and is
        // shown once the tool has no dirt left.
        if (engine::Transform* inactive = holder ? holder->Find("toolInactive") : nullptr) {
            inactive->gameObject().SetActive(true);
        }
    }
    // bCleaning outlasts the motion by half a second, while a new drag is already possible.
    co_await engine::Wait(0.5f);
    bCleaning(engine()) = false;
}

void CleaningTool::StartMoveBack() {
    StartRoutine(MoveBack());
}

engine::Routine CleaningTool::MoveBack() {
    co_await engine::NextFrame();
    // Two requests can both be waiting for the next frame. The first to go on sets bMovingBack,
    // and the other ends here.
    if (bMovingBack) {
        co_return;
    }
    bMovingBack = true;
    if (engine::GameObject* slot = StartParent.Get()) {
        transform().SetParent(&slot->transform(), true);
    }
    SetSlotMaskShown(false);
    co_await engine::NextFrame();
    co_await GlideHome();
    SetSlotMaskShown(true);
    activeToolNo(engine()) = 0;
    bMovingBack = false;
}
