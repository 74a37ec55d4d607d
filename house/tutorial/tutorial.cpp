/*
 * Runs a chain of coroutines that show three gestures and wait for the child to repeat them. The
 * per-engine phase number steers it: TutorialProgress picks a lesson by phase, the lesson moves
 * the pointer and waits, and Restart begins a new TutorialProgress for the phase then set. This
 * class writes 1, 2, 4, 6, 7, 10 and 100; the success numbers 3 and 8 and the step out of 4 come
 * from outside. Objects can vanish during a wait, so the routines look them up again through weak
 * references.
 */
#include "house/tutorial/tutorial.h"

#include <algorithm>

#include "house/game_data.h"
#include "house/room/cleaning_tool.h"
#include "house/room/item.h"
#include "kit/attribution_controller.h"
#include "kit/per_engine_state.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"

namespace {

struct TutorialState {
    bool bTutorial = false;
    int TutorialPhase = 0;
    engine::Ref<Tutorial> Instance;
};

TutorialState& State(engine::Engine& engine) {
    return PerEngineState<TutorialState>(engine);
}

constexpr float kIdleRepeatSeconds = 5.0f;
// Longer than the 1 s in which Glide covers its path: the elapsed seconds serve directly as the
// fraction of the way, so the last 0.1 s rests on the end point.
constexpr float kGlideSeconds = 1.1f;
constexpr float kRubLegSeconds = 0.5f;
constexpr float kRubHeight = 0.5f;

// Null and childless objects both give null, so callers can pass an unset scene reference and
// check just the result.
engine::GameObject* FirstChild(const engine::GameObject* object) {
    if (object == nullptr || object->transform().children().empty()) {
        return nullptr;
    }
    return &object->transform().children().front()->gameObject();
}

// The hint button takes taps again, or stops taking them.
void SetClickable(engine::GameObject* button, bool clickable) {
    if (button == nullptr) {
        return;
    }
    if (auto* press = button->GetComponent<engine::Button>()) {
        press->interactable = clickable;
    }
}

}  // namespace

bool& Tutorial::bTutorial(engine::Engine& engine) {
    return State(engine).bTutorial;
}
int& Tutorial::TutorialPhase(engine::Engine& engine) {
    return State(engine).TutorialPhase;
}
engine::Ref<Tutorial>& Tutorial::Instance(engine::Engine& engine) {
    return State(engine).Instance;
}
bool Tutorial::Runs(engine::Engine& engine) {
    return State(engine).bTutorial && GameData::TutorialShown(engine) == 0;
}

const engine::MessageTable& Tutorial::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("DestroyTut", &Tutorial::DestroyTut);
        return t;
    }();
    return table;
}

void Tutorial::Start() {
    Instance(engine()) = this;
    if (engine::GameObject* pointer = Pointer()) {
        pointer->SetActive(true);
    }
    if (GameData::TutorialShown(engine()) == 0 || GameData::TestTutorial(engine())) {
        // Test mode clears the stored mark, because Runs demands 0 and would otherwise stay false
        // after a finished tutorial.
        if (GameData::TestTutorial(engine())) {
            GameData::TutorialShown(engine()) = 0;
        }
        // Must come before StartRoutine, since TutorialProgress chooses its lesson by phase. The
        // number outlives a room, and a leftover 100 would end the routine at once.
        TutorialPhase(engine()) = 1;
        StartRoutine(TutorialProgress());
        AttributionController::SendEvent(engine(),
                                         AttributionController::Tokens(engine()).tutorial_start);
    }
    // Reached whether or not a lesson was started; within this class only Finish turns the button
    // on again.
    SetClickable(btnHints.Get(), false);
}

void Tutorial::OnDestroy() {
    // The slot is shared per engine, so it is emptied only if it still names this object; a
    // tutorial that registered later keeps its entry.
    if (Instance(engine()) == this) {
        Instance(engine()) = nullptr;
    }
}

void Tutorial::DestroyTut() {
    if (engine::GameObject* pointer = Pointer()) {
        // Destroying the parent takes the pointer with it; a pointer without a parent is destroyed
        // alone.
        if (engine::Transform* overlay = pointer->transform().parent()) {
            engine().Destroy(&overlay->gameObject());
        } else {
            engine().Destroy(pointer);
        }
    }
    StopAllRoutines();
    SetEnabled(false);
}

engine::GameObject* Tutorial::Pointer() const {
    engine::Animator* animator = animPointer.Get();
    return animator != nullptr ? &animator->gameObject() : nullptr;
}

void Tutorial::PlacePointer(const engine::GameObject* at) {
    engine::GameObject* pointer = Pointer();
    if (pointer != nullptr && at != nullptr) {
        pointer->transform().SetPosition(at->transform().position());
    }
}

void Tutorial::Trigger(const char* name, bool set) {
    engine::Animator* animator = animPointer.Get();
    if (animator == nullptr) {
        return;
    }
    if (set) {
        animator->SetTrigger(name);
    } else {
        animator->ResetTrigger(name);
    }
}

bool Tutorial::ChildTakesTheDragLesson(const engine::GameObject& item) {
    // A reference into the per-engine state, so the assignment of 7 below changes the phase for
    // everyone who reads it.
    int& phase = TutorialPhase(engine());
    if ((phase != 5 && phase != 6 && phase != 7) || FirstChild(F3Start.Get()) != &item) {
        return false;
    }
    // The wait for the child is already running in phase 7, so nothing is stopped or started a
    // second time.
    if (phase == 7) {
        return true;
    }
    // Stopped mid-way: the pointer fades and the item stays with the child's finger.
    StopAllRoutines();
    // The stopped routine can no longer reset its own triggers. Cut off during Glide, for example,
    // it leaves "tDrag" set, which could still fire after the fade.
    for (const char* trigger : {"tStart", "tDrag", "tRelease"}) {
        Trigger(trigger, false);
    }
    Trigger("tFadeOut", true);
    phase = 7;
    StartRoutine(WaitForSuccess(7, 8, 6));
    return true;
}

bool Tutorial::LessonObjectHeld() const {
    if (const CleaningTool* tool = ct1.Get(); tool != nullptr && tool->bDrag) {
        return true;
    }
    // Holding the lesson's item also counts: repeating the lesson under the child's finger
    // would move the item away from it.
    const engine::GameObject* item = FirstChild(F3Start.Get());
    const Item* task = item != nullptr ? item->GetComponent<Item>() : nullptr;
    return task != nullptr && task->bDrag;
}

// Starts a separate routine instead of awaiting one, so the calling lesson can end and repeats do
// not nest ever deeper.
void Tutorial::Restart() {
    StartRoutine(TutorialProgress());
}

engine::Routine Tutorial::TutorialProgress() {
    switch (TutorialPhase(engine())) {
        case 1:
        case 2:
            co_await ToolLesson();
            break;
        case 3:
        case 4:
            co_await TapLesson();
            break;
        case 5:
        case 6:
        case 7:
            co_await DragLesson();
            break;
        case 8:
        case 9:
            Finish();
            break;
        // Phases 0, 10 and 100 land here, and the chain ends without a new routine.
        default:
            break;
    }
}

// Shows the first tool being carried from F1Start to F1End and rubbed there. The tool becomes a
// child of the pointer, so moving the pointer is enough to move both.
engine::Routine Tutorial::ToolLesson() {
    engine::GameObject* pointer = Pointer();
    PlacePointer(F1Start.Get());
    if (pointer != nullptr) {
        pointer->transform().SetLocalScale({-1.0f, 1.0f});
    }
    co_await engine::Wait(1.0f);

    // Looked up anew on each showing; if the mask or its child is missing, ct1 stays empty and the
    // pointer performs alone.
    ct1 = {};
    if (engine::GameObject* start = F1Start.Get()) {
        if (engine::Transform* mask = start->transform().Find("Tool01Mask")) {
            if (engine::GameObject* tool = FirstChild(&mask->gameObject())) {
                ct1 = tool->GetComponent<CleaningTool>();
            }
        }
    }
    Trigger("tStart", true);
    co_await engine::Wait(0.5f);

    Trigger("tDrag", true);
    Trigger("tStart", false);
    // The pointer may have been destroyed during the waits, so the raw address from the start of
    // the routine is not reused.
    pointer = Pointer();
    if (pointer != nullptr) {
        pointer->transform().SetLocalScale({1.0f, 1.0f});
        if (CleaningTool* tool = ct1.Get()) {
            tool->transform().SetParent(&pointer->transform(), false);
            tool->transform().SetLocalPosition({0.0f, 0.0f});
        }
    }
    // Nothing is passed as carried, because the tool already hangs on the pointer.
    co_await Glide(F1Start, F1End, {});

    Trigger("tDrag", false);
    co_await Rub();

    co_await engine::Wait(0.5f);
    Trigger("tRelease", true);
    co_await engine::Wait(0.5f);
    if (CleaningTool* tool = ct1.Get()) {
        tool->StartMoveBack();
    }
    // Phase 2 marks the showing as over. From here 3 means success, and 5 s of idling goes back to
    // 1.
    TutorialPhase(engine()) = 2;
    co_await WaitForSuccess(2, 3, 1);
}

engine::Routine Tutorial::TapLesson() {
    PlacePointer(F2Start.Get());
    co_await engine::Wait(2.0f);
    Trigger("tStart", true);
    TutorialPhase(engine()) = 4;
    engine::Engine* e = &engine();
    // Unlike the other lessons this wait has no time limit and no repeat. Any value other than 4
    // ends it, and 6 is then written whatever that value was.
    co_await engine::While([e] { return TutorialPhase(*e) == 4; });
    Trigger("tStart", false);
    Trigger("tFadeOut", true);
    co_await engine::Wait(1.0f);
    Trigger("tFadeOut", false);
    TutorialPhase(engine()) = 6;
    Restart();
}

engine::Routine Tutorial::DragLesson() {
    PlacePointer(F3Start.Get());
    co_await engine::Wait(2.0f);

    Trigger("tStart", true);
    // Kept as a weak reference because it is used across many frames; each use checks that the
    // item still exists.
    engine::Ref<engine::GameObject> item = FirstChild(F3Start.Get());
    if (engine::GameObject* shown = item.Get()) {
        if (auto* renderer = shown->GetComponent<engine::SpriteRenderer>()) {
            renderer->sortingLayerName = "UI";
            renderer->sortingOrder = -1;
        }
    }
    co_await engine::Wait(2.0f);

    Trigger("tDrag", true);
    Trigger("tStart", false);
    co_await Glide(F3Start, F3End, item);

    Trigger("tDrag", false);
    Trigger("tRelease", true);
    // The item stays a child of F3Start, so its home is local zero and q is its offset after the
    // glide. With q = (4, 2) and t = 0.5 it stands at (2, 1).
    const engine::Vec2 q =
        item.Get() != nullptr ? item.Get()->transform().localPosition() : engine::Vec2{};
    co_await engine::Wait(0.5f);

    // The item glides home at twice the pace of the demonstration.
    for (float t = 0.0f; t < kGlideSeconds;) {
        // Double time makes the item arrive after about 0.5 s and the loop end after about 0.55 s.
        t += 2.0f * engine().time().deltaTime;
        if (engine::GameObject* shown = item.Get()) {
            shown->transform().SetLocalPosition(q + (engine::Vec2{} - q) * std::min(t, 1.0f));
        }
        co_await engine::NextFrame();
    }
    Trigger("tRelease", false);
    co_await engine::Wait(0.5f);
    TutorialPhase(engine()) = 7;
    co_await WaitForSuccess(7, 8, 6);
}

// Polls once per frame for the phase `success`, and after 5 idle seconds sets `repeat` so that
// Restart shows the lesson again. For the drag lesson (7, 8, 6), phase 8 leads to Finish and a
// timeout replays from 6.
engine::Routine Tutorial::WaitForSuccess(int waiting, int success, int repeat) {
    float idle = 0.0f;
    while (true) {
        co_await engine::NextFrame();
        if (LessonObjectHeld()) {
            idle = 0.0f;
        }
        // Tested before the timeout, so a success in the very frame the idle time runs out still
        // counts.
        if (TutorialPhase(engine()) == success) {
            co_await engine::Wait(1.5f);
            Restart();
            co_return;
        }
        idle += engine().time().deltaTime;
        if (idle >= kIdleRepeatSeconds) {
            // Only an unchanged waiting phase is set back; a number written by someone else is
            // kept and Restart acts on it.
            if (TutorialPhase(engine()) == waiting) {
                TutorialPhase(engine()) = repeat;
            }
            Restart();
            co_return;
        }
    }
}

engine::Routine Tutorial::Glide(engine::Ref<engine::GameObject> from,
                                engine::Ref<engine::GameObject> to,
                                engine::Ref<engine::GameObject> carried) {
    // A missing anchor skips the move at once, and the lesson carries on with its next step.
    if (from.Get() == nullptr || to.Get() == nullptr) {
        co_return;
    }
    // Both ends are read once, so anchors that move during the glide do not bend the path.
    const engine::Vec2 start = from.Get()->transform().position();
    const engine::Vec2 end = to.Get()->transform().position();
    for (float t = 0.0f; t < kGlideSeconds;) {
        t += engine().time().deltaTime;
        const engine::Vec2 at = start + (end - start) * std::min(t, 1.0f);
        if (engine::GameObject* pointer = Pointer()) {
            pointer->transform().SetPosition(at);
        }
        if (engine::GameObject* object = carried.Get()) {
            object->transform().SetPosition(at);
        }
        co_await engine::NextFrame();
    }
}

engine::Routine Tutorial::Rub() {
    engine::GameObject* pointer = Pointer();
    if (pointer == nullptr) {
        co_return;
    }
    const engine::Vec2 p = pointer->transform().position();
    const engine::Vec2 legs[] = {p + engine::Vec2{0.0f, kRubHeight},
                                 p - engine::Vec2{0.0f, kRubHeight}, p};
    for (const engine::Vec2 target : legs) {
        for (float t = 0.0f; t < kRubLegSeconds;) {
            t += engine().time().deltaTime;
            if (engine::GameObject* moving = Pointer()) {
                const engine::Vec2 at = moving->transform().position();
                // Eases from the current position, not from the start of the leg, so the steps
                // compound. With 0.1 s frames the fractions 0.1 to 0.5 leave 0.9 * 0.8 * 0.7 * 0.6
                // * 0.5, about 15% of the way, when the leg ends.
                moving->transform().SetPosition(at + (target - at) * std::min(t, 1.0f));
            }
            co_await engine::NextFrame();
        }
    }
}

void Tutorial::Finish() {
    SetClickable(btnHints.Get(), true);
    // Code called from TuturialOver sees phase 10 with bTutorial already false; 100 is written
    // once that call returns.
    TutorialPhase(engine()) = 10;
    bTutorial(engine()) = false;
    GameData::TuturialOver(engine());
    TutorialPhase(engine()) = 100;
    AttributionController::SendEvent(engine(),
                                     AttributionController::Tokens(engine()).tutorial_finish);
}
