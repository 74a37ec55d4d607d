/*
 * Moves a garden tool along with the finger and puts it back when the drag ends. One record per
 * engine names the tool that holds the drag; OnBeginDrag claims it, and the other handlers compare
 * it with their own object, so a second tool cannot interfere. EndDrag is the one way out, reached
 * by a release, by the tool being disabled, or by drag handling coming back on after a release
 * that came meanwhile. The scene's name decides whether the cleaning or the gardening extras run.
 */
#include "garden/tool_drag.h"

#include <algorithm>
#include <cctype>

#include "garden/cleaning/trash_drag.h"
#include "garden/tutorial_script.h"
#include "kit/per_engine_state.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace CleaningGarden {

namespace {

constexpr const char* kGardeningTutorial = "GardeningFlowers/AnimationHolder/Body/Tutorial";
constexpr const char* kUnclippedState = "New State";
constexpr float kDraggedZ = 10.0f;

struct ToolDragState {
    engine::Ref<engine::GameObject> toolBeingDragged;
    engine::Vec2 startPosition{};
    bool dragging = false;
};

ToolDragState& State(engine::Engine& engine) {
    return PerEngineState<ToolDragState>(engine);
}

// The search includes inactive objects, since the cloud is hidden by the time the end of a drag
// wants it back.
void SetHintCloudShown(engine::Engine& engine, bool shown) {
    if (engine::GameObject* hint = engine.FindIncludingInactive("HintCloud")) {
        hint->SetActive(shown);
    }
}

bool IsUnclipped(const engine::GameObject& piece) {
    const auto* animator = piece.GetComponent<engine::Animator>();
    return animator == nullptr || animator->IsName(kUnclippedState);
}

// Shows the highlight of every active piece of `trash` under "Removable".
void HighlightTargets(engine::Engine& engine, TrashType trash) {
    engine::GameObject* removable = engine.Find("Removable");
    if (removable == nullptr) {
        return;
    }
    for (engine::Transform* child : removable->transform().children()) {
        engine::GameObject& piece = child->gameObject();
        const auto* drag = piece.GetComponent<TrashDrag>();
        if (!piece.activeSelf() || drag == nullptr || drag->trashType != trash) {
            continue;
        }
        if (trash == TrashType::Clippable && !IsUnclipped(piece)) {
            continue;
        }
        if (engine::Transform* highlight =
                removable->transform().Find(piece.name() + "HighLight")) {
            highlight->gameObject().SetActive(true);
        }
    }
}

// Goes by name and not by the tool's trash, so it also clears what was lit when toolType has
// changed during the drag, as the clippers' pause does.
void HideHighlights(engine::Engine& engine) {
    engine::GameObject* removable = engine.Find("Removable");
    if (removable == nullptr) {
        return;
    }
    for (engine::Transform* child : removable->transform().children()) {
        if (child->gameObject().name().find("HighLight") != std::string::npos) {
            child->gameObject().SetActive(false);
        }
    }
}

bool IsCleaningLevel(engine::Engine& engine) {
    return IsCleaningLevelScene(engine.scenes().ActiveSceneName());
}

}  // namespace

// Needs at least one digit after the prefix and nothing else: "CleaningGarden9" passes,
// "CleaningGarden" and "CleaningGardenTransitionScene" do not.
bool IsCleaningLevelScene(const std::string& sceneName) {
    constexpr std::string_view kPrefix = "CleaningGarden";
    if (sceneName.size() <= kPrefix.size() || sceneName.compare(0, kPrefix.size(), kPrefix) != 0) {
        return false;
    }
    return std::all_of(sceneName.begin() + static_cast<long>(kPrefix.size()), sceneName.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

void SetBlocksPointer(engine::GameObject& object, bool blocks) {
    auto* group = object.GetComponent<engine::CanvasGroup>();
    if (group == nullptr) {
        group = &object.AddComponent<engine::CanvasGroup>();
    }
    group->blocksRaycasts = blocks;
}

engine::Ref<engine::GameObject>& ToolDrag::toolBeingDragged(engine::Engine& engine) {
    return State(engine).toolBeingDragged;
}

engine::Vec2& ToolDrag::startPosition(engine::Engine& engine) {
    return State(engine).startPosition;
}

bool& ToolDrag::dragging(engine::Engine& engine) {
    return State(engine).dragging;
}

ToolDrag* ToolDrag::BeingDragged(engine::Engine& engine) {
    engine::GameObject* tool = toolBeingDragged(engine).Get();
    return tool != nullptr ? tool->GetComponent<ToolDrag>() : nullptr;
}

// For a height of 3, h is 1: the rake is placed at (-1, 1) from the finger, the clippers at (-1,
// -2) and the sponge, by the default case, at (-1, 0).
engine::Vec2 ToolDrag::GrabShift(ToolType type, float height) {
    const float h = height / 3.0f;
    switch (type) {
        case ToolType::Broom:
        case ToolType::Rake:
        case ToolType::Showel:
            return {-h, h};
        case ToolType::CleaningLiquid:
        case ToolType::Clippers:
        case ToolType::Duster:
        case ToolType::Seeds:
            return {-h, -2.0f * h};
        default:
            return {-h, 0.0f};
    }
}

void ToolDrag::Start() {
    dragLimit = ReadDragLimit(engine());
}

// Both flags are reset even without a drag, so a tool shown again answers the finger and no old
// release is left to finish. EndDrag runs just for the holder, as it would otherwise send another
// tool home.
void ToolDrag::OnDisable() {
    dragHandling_ = true;
    endPending_ = false;
    if (State(engine()).toolBeingDragged.Get() == &gameObject()) {
        EndDrag();
    }
}

// Local height times world scale: a sprite 2 units high at scale 0.5 gives 1. With neither sprite
// nor rectangle it is 0, and GrabShift then puts the tool right at the finger.
float ToolDrag::Height() const {
    if (const auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) {
        engine::Vec2 min;
        engine::Vec2 max;
        sprite->LocalBounds(min, max);
        return (max.y - min.y) * transform().lossyScale().y;
    }
    if (const auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
        return rect->rect().height * transform().lossyScale().y;
    }
    return 0.0f;
}

void ToolDrag::OnBeginDrag(engine::PointerEvent& /*event*/) {
    engine::Engine& e = engine();
    ToolDragState& state = State(e);
    const engine::GameObject* other = state.toolBeingDragged.Get();
    // A tool that already holds the record may begin again; another tool's claim is refused until
    // the first lets go.
    if (!dragHandling_ || (other != nullptr && other != &gameObject())) {
        return;
    }
    state.toolBeingDragged = &gameObject();
    dragLimit = RefreshDragLimit(e, dragLimit);
    state.startPosition = transform().position();
    SetBlocksPointer(gameObject(), false);
    anim = gameObject().GetComponent<engine::Animator>();
    // Taken once: the tool's own motions change its scale while it is dragged.
    grabHeight_ = Height();
    state.dragging = true;
    if (IsCleaningLevel(e)) {
        BeginInCleaningLevel();
    } else {
        BeginInGardeningLevel();
    }
}

void ToolDrag::BeginInCleaningLevel() {
    engine::Engine& e = engine();
    SetHintCloudShown(e, false);
    PauseCleaningTutorial(e);
    HighlightTargets(e, TrashOfTool(toolType));
}

void ToolDrag::BeginInGardeningLevel() {
    engine::Engine& e = engine();
    if (toolType == ToolType::ReapingHook || toolType == ToolType::Showel) {
        if (engine::GameObject* tutorial = e.Find(kGardeningTutorial)) {
            if (auto* script = tutorial->GetComponent<TutorialScript>()) {
                script->StopAnimation();
            }
        }
    }
    if (toolType != ToolType::Seeds) {
        transform().SetAsLastSibling();
    }
}

void ToolDrag::OnDrag(engine::PointerEvent& event) {
    const ToolDragState& state = State(engine());
    if (!dragHandling_ || !state.dragging || state.toolBeingDragged.Get() != &gameObject()) {
        return;
    }
    const engine::Vec2 target = event.worldPosition + GrabShift(toolType, grabHeight_);
    // The shifted point is tested, not the finger, and a refused move drops x as well as y. With
    // the limit at 3 and h = 1, a finger at y 2.5 is too high for the rake (3.5), while at 4.5 it
    // still suits the clippers (2.5).
    if (target.y >= dragLimit.y) {
        return;
    }
    transform().SetPosition(target);
    transform().SetLocalZ(kDraggedZ);
}

void ToolDrag::OnEndDrag(engine::PointerEvent& /*event*/) {
    if (State(engine()).toolBeingDragged.Get() != &gameObject()) {
        return;
    }
    if (!dragHandling_) {
        // The record stays claimed, so no other tool can be picked up until handling comes back on
        // or this tool is disabled.
        endPending_ = true;
        return;
    }
    EndDrag();
}

void ToolDrag::EndDrag() {
    engine::Engine& e = engine();
    ToolDragState& state = State(e);
    const bool cleaning = IsCleaningLevel(e);
    if (cleaning) {
        SetHintCloudShown(e, true);
    }
    SetBlocksPointer(gameObject(), true);
    if (cleaning) {
        HideHighlights(e);
    }
    // startPosition belongs to the current drag alone, so the tool is moved home while the record
    // is still filled in; clearing it comes after.
    if (state.dragging) {
        if (engine::GameObject* tool = state.toolBeingDragged.Get()) {
            tool->transform().SetPosition(state.startPosition);
            tool->transform().SetLocalZ(0.0f);
        }
    }
    state.toolBeingDragged = nullptr;
    state.dragging = false;
    anim = nullptr;
}

void ToolDrag::SetDragHandling(bool on) {
    dragHandling_ = on;
    if (on && endPending_) {
        endPending_ = false;
        EndDrag();
    }
}

void ToolDrag::DisableClippingForSeconds(float seconds) {
    // A repeated call replaces the running wait: 0.5 s asked for again after 0.3 s ends at 0.8 s,
    // not at 0.5 s.
    if (clippingPause_) {
        StopRoutine(clippingPause_);
    }
    toolType = ToolType::Seeds;
    clippingPause_ = StartRoutine(ClippingPause(seconds));
}

engine::Routine ToolDrag::ClippingPause(float seconds) {
    co_await engine::Wait(seconds);
    // Sets the clippers outright instead of a remembered type, so the pause fits no other tool.
    toolType = ToolType::Clippers;
    clippingPause_ = {};
}

const engine::MessageTable& ToolDrag::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("DisableClippingForSeconds", &ToolDrag::DisableClippingForSeconds);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
