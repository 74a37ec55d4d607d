/*
 * Cleans a piece of mess as the dragged tool passes over it. OnPointerEnter compares the tool with
 * the piece's TrashDrag type and picks one of three routes: Spray for stains, Clip for branches
 * and a plain Fade for the rest. Each route reports to GameManager through Register, but at a
 * different moment: after the spray's wait, on a branch's first pass, or on the pass that empties
 * a fading piece. The tool's drag handling flag is shared state, since Spray turns it off and
 * OnPointerEnter ignores a tool while it is off.
 */
#include "garden/cleaning/trash_cleaning.h"

#include <cctype>

#include "garden/cleaning/trash_drag.h"
#include "garden/game_manager.h"
#include "garden/sound_manager.h"
#include "garden/tool_drag.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"

namespace CleaningGarden {

namespace {

// A piece at opacity 1 goes to 0.65, 0.30 and then -0.05, so the third pass empties it.
constexpr float kStrokeFade = 0.35f;
// After the same three passes a highlight that began at 1 is still at 0.4, so it has to be hidden
// explicitly.
constexpr float kHighlightStrokeFade = 0.2f;
constexpr float kSprayHold = 1.0f;
constexpr float kClippingPause = 0.5f;

// The motion trigger of `tool` on its animation.
const char* MotionOf(ToolType tool) {
    switch (tool) {
        case ToolType::Rake:
            return "rake";
        case ToolType::Broom:
            return "broom";
        case ToolType::Clippers:
            return "clip";
        case ToolType::CleaningLiquid:
            return "spray";
        case ToolType::Sponge:
            return "wipe";
        case ToolType::Duster:
            return "dust";
        default:
            // SetMotion accepts null and does nothing, so a tool without a motion needs no special
            // case in the callers.
            return nullptr;
    }
}

void PlayToolSound(engine::Engine& engine, ToolType tool) {
    SoundManager* sounds = SoundManager::Instance(engine);
    if (sounds == nullptr) {
        return;
    }
    switch (tool) {
        case ToolType::Rake:
            sounds->PlaySound(sounds->raking);
            break;
        case ToolType::Broom:
            sounds->PlaySound(sounds->brooming);
            break;
        case ToolType::Clippers:
            sounds->PlaySound(sounds->clipping);
            break;
        case ToolType::CleaningLiquid:
            sounds->PlaySound(sounds->spraying);
            break;
        case ToolType::Sponge:
            sounds->PlaySound(sounds->wiping);
            break;
        // Tools without a case here, the duster among them, work silently.
        default:
            break;
    }
}

void SetMotion(ToolDrag& tool, const char* trigger) {
    if (engine::Animator* animator = tool.anim.Get(); animator != nullptr && trigger != nullptr) {
        animator->SetTrigger(trigger);
    }
}

void Register(engine::Engine& engine, ToolType tool) {
    if (GameManager* manager = GameManager::instance(engine)) {
        manager->RegisterAction(tool);
    }
}

}  // namespace

// "Foam12b3" gives "12": leading letters are skipped and the first character after the digits ends
// the run.
std::string FirstDigits(const std::string& text) {
    std::string digits;
    for (char c : text) {
        // isdigit is undefined for negative values, which a plain char can hold for non-ASCII
        // text, hence the cast.
        if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            digits += c;
        } else if (!digits.empty()) {
            break;
        }
    }
    return digits;
}

void TrashCleaning::OnPointerEnter(engine::PointerEvent& /*event*/) {
    ToolDrag* tool = ToolDrag::BeingDragged(engine());
    const auto* piece = gameObject().GetComponent<TrashDrag>();
    if (tool == nullptr || !tool->dragHandling() || piece == nullptr ||
        piece->trashType != TrashOfTool(tool->toolType)) {
        return;
    }
    // Stands before the sound and the switch, so passing over a stain again while it waits to go
    // neither replays the spray nor counts it twice.
    if (piece->trashType == TrashType::Dirt && sprayed_) {
        return;
    }
    const ToolType type = tool->toolType;
    PlayToolSound(engine(), type);
    switch (piece->trashType) {
        case TrashType::Dirt:
            Spray(*tool);
            break;
        case TrashType::Clippable:
            Clip(*tool);
            break;
        default:
            // Only the pass that reports the piece as faded registers it, so earlier passes change
            // nothing in the level's counts.
            if (Fade(*tool, MotionOf(type))) {
                Register(engine(), type);
                TakeOff();
            }
            break;
    }
}

void TrashCleaning::Spray(ToolDrag& tool) {
    sprayed_ = true;
    SetMotion(tool, "spray");
    if (engine::GameObject* removable = engine().FindWithTag("Removable")) {
        // A stain and its foam are paired by number: a stain whose name holds 3 shows "Foam3".
        // Without a match the stain is still cleaned, just with no foam.
        if (engine::Transform* foam =
                removable->transform().Find("Foam" + FirstDigits(gameObject().name()))) {
            foam->gameObject().SetActive(true);
        }
    }
    CleanDirt(kSprayHold);
}

void TrashCleaning::CleanDirt(float seconds) {
    // The tool is looked up again because this method is also reachable as a message, when no tool
    // may be in hand. The routine then still waits and counts the stain.
    ToolDrag* tool = ToolDrag::BeingDragged(engine());
    if (tool != nullptr) {
        tool->SetDragHandling(false);
    }
    StartRoutine(FinishSpraying(tool, seconds));
}

// The tool is taken as a Ref by value, so it lives in the coroutine's frame and can be checked
// again after the wait, when the tool may be gone.
engine::Routine TrashCleaning::FinishSpraying(engine::Ref<ToolDrag> tool, float seconds) {
    co_await engine::Wait(seconds);
    engine::Engine& e = engine();
    if (ToolDrag* spray = tool.Get()) {
        spray->SetDragHandling(true);
        // The spray is sent back only if it is still the dragged tool. The finger may have let go
        // of it, or taken another, during the wait.
        if (ToolDrag::toolBeingDragged(e).Get() == &spray->gameObject()) {
            spray->transform().SetPosition(ToolDrag::startPosition(e));
        }
    }
    Register(e, ToolType::CleaningLiquid);
    // Last: hiding the stain ends this routine.
    gameObject().SetActive(false);
}

void TrashCleaning::Clip(ToolDrag& tool) {
    engine::Engine& e = engine();
    // The count, the branch's animation and the clippers' pause belong to the first pass alone.
    // Without this flag each fading pass would count the branch again.
    if (!clipped_) {
        clipped_ = true;
        if (tool.anim.Get() != nullptr) {
            if (auto* branch = gameObject().GetComponent<engine::Animator>()) {
                // The trigger's number comes from the scene name: in "CleaningGarden2" it is
                // "clipped2".
                branch->SetTrigger("clipped" + FirstDigits(e.scenes().ActiveSceneName()));
            }
        }
        tool.DisableClippingForSeconds(kClippingPause);
        Register(e, ToolType::Clippers);
        if (engine::Transform* parent = transform().parent()) {
            if (engine::Transform* highlight = parent->Find(gameObject().name() + "HighLight")) {
                highlight->gameObject().SetActive(false);
            }
        }
    }
    // The first pass fades the branch too, so from full opacity it disappears on the third.
    // Nothing is registered here, as the branch has already been counted.
    if (Fade(tool, MotionOf(ToolType::Clippers))) {
        TakeOff();
    }
}

bool TrashCleaning::Fade(ToolDrag& tool, const char* trigger) {
    auto* look = gameObject().GetComponent<engine::SpriteRenderer>();
    if (look == nullptr) {
        // With no sprite there is nothing to fade, so the piece counts as cleaned on its first
        // pass.
        return true;
    }
    engine::SpriteRenderer* highlight = nullptr;
    if (engine::Transform* parent = transform().parent()) {
        if (engine::Transform* lit = parent->Find(gameObject().name() + "HighLight")) {
            highlight = lit->gameObject().GetComponent<engine::SpriteRenderer>();
        }
    }
    // A piece that is already empty is not faded further and plays no motion, but is still
    // reported as gone.
    if (look->color.a > 0.0f) {
        look->color.a -= kStrokeFade;
        if (highlight != nullptr) {
            highlight->color.a -= kHighlightStrokeFade;
        }
        SetMotion(tool, trigger);
    }
    // Tested with <= because steps of 0.35 overshoot zero rather than land on it.
    return look->color.a <= 0.0f;
}

void TrashCleaning::TakeOff() {
    if (engine::Transform* parent = transform().parent()) {
        // The highlight is a sibling, not a child, so hiding the piece would leave it on the lawn.
        if (engine::Transform* highlight = parent->Find(gameObject().name() + "HighLight")) {
            highlight->gameObject().SetActive(false);
        }
    }
    gameObject().SetActive(false);
}

const engine::MessageTable& TrashCleaning::Messages() const {
    // Built once, on the first call, and shared by all instances, since it holds member pointers
    // and no object state.
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("CleanDirt", &TrashCleaning::CleanDirt);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
