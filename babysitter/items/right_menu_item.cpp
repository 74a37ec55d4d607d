/*
 * Carries an item from the side menu to its target and back. A press takes the item and starts a
 * repeating distance test; drag events only set a goal, which Update approaches frame by frame.
 * The test either hands the item over to the snapping routine or counts brushing, and a release or
 * lost focus starts the way home. Start must have recorded the home parent and position before
 * that. bDrag, bSnaping and done_ keep these stages from overlapping.
 */
#include "babysitter/items/right_menu_item.h"

#include <algorithm>

#include "babysitter/baby/baby_controller.h"
#include "babysitter/items/item_messages.h"
#include "babysitter/minigame_controller.h"
#include "babysitter/sound_manager.h"
#include "babysitter/tutorial.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace BabySitter {

namespace {

constexpr float kTestEvery = 0.2f;
// Ten tests on the teeth (two seconds of rubbing) clean them: a small child stops much sooner
// than thirty.
constexpr float kBrushStep = 0.3f;
constexpr float kBrushDone = 3.0f;
// Sums of kBrushStep land a hair below kBrushDone in single precision.
constexpr float kBrushSlack = 1e-3f;
constexpr const char* kDiaperScene = "BabySitterMinigame 4";

void SetAlpha(const engine::Ref<engine::Image>& image, float alpha) {
    if (image) {
        image->color = image->color.WithAlpha(alpha);
    }
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void RightMenuItem::Start() {
    if (ActiveItem) {
        if (engine::Transform* parent = ActiveItem->transform().parent()) {
            StartParent = engine::Ref<engine::GameObject>(parent->gameObject());
        }
        StartPosition = ActiveItem->transform().localPosition();
    }
}

void RightMenuItem::OnPointerDown(engine::PointerEvent& event) {
    if (!bEnableDrag || !bSelectable || bSnaping || done_ || !ActiveItem) {
        return;
    }
    const bool diaperScene = engine().scenes().ActiveSceneName() == kDiaperScene;
    if (diaperScene && itemPhaseNo != MinigameController::CompletedActionNo(engine())) {
        return;
    }
    bDrag = true;
    // A return still running from an earlier release would go on moving the item and hide it at
    // its end, so it is stopped before the item is shown.
    StopAllRoutines();
    ActiveItem->SetActive(true);
    if (ActiveItemHolder) {
        ActiveItem->transform().SetParent(&ActiveItemHolder->transform(), true);
    }
    ActiveItem->transform().SetLocalScale({1.0f, 1.0f});
    // Keeps the grabbed point under the finger: pressed at (5, 3) with the item at (4, 1), the
    // offset is (1, 2), and a finger at (7, 3) later asks for (6, 1).
    dragOffset = event.worldPosition - ActiveItem->transform().position();
    // Until the first drag event the goal is the item's own place, so Update does not pull it
    // toward an old goal.
    dragTarget_ = ActiveItem->transform().position();
    InvokeRepeating("DistanceTest", kTestEvery, kTestEvery);
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->StopAndPlay_Sound("ButtonClick2");
    }
    if (diaperScene && MinigameController::CompletedActionNo(engine()) != 3) {
        if (Tutorial* hints = Tutorial::Instance(engine())) {
            hints->PauseTutorial("RightMenu ");
        }
    }
}

void RightMenuItem::OnDrag(engine::PointerEvent& event) {
    if (bDrag) {
        dragTarget_ = BelowTopLimit(engine(), event.worldPosition - dragOffset);
    }
}

void RightMenuItem::Update() {
    if (!bDrag || !ActiveItem) {
        return;
    }
    // At speed 10 a frame of 0.02 s covers a fifth of the remaining way. The clamp makes a frame
    // longer than 0.1 s land on the goal instead of beyond it.
    const float fraction = std::clamp(engine().time().deltaTime * mouseFollowSpeed, 0.0f, 1.0f);
    const engine::Vec2 now = ActiveItem->transform().position();
    ActiveItem->transform().SetPosition(now + (dragTarget_ - now) * fraction);
}

// Switches everything that goes with brushing together, so effects, brush picture, baby and sound
// agree. Toothbrush1 is the picture at rest and Toothbrush2 the one in motion.
void RightMenuItem::SetBrushing(bool on) {
    brushing_ = on;
    Show(psToothbrush, on);
    Show(psToothbrush2, on);
    Show(Toothbrush1, !on);
    Show(Toothbrush2, on);
    if (babyC) {
        babyC->BabyBrushTeeth(on);
    }
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        if (on) {
            sounds->Play_Sound("Teeth");
        } else {
            sounds->Stop_Sound("Teeth");
        }
    }
}

void RightMenuItem::StopDragging() {
    bDrag = false;
    CancelInvoke("DistanceTest");
}

void RightMenuItem::DistanceTest() {
    if (!ActiveItem || !TargetPoint) {
        return;
    }
    const float d =
        Distance(ActiveItem->transform().position(), TargetPoint->transform().position());
    // A distance equal to SnapDistance still counts as outside. Progress is not reset here, so
    // brushing resumes where it left off.
    if (d >= SnapDistance) {
        if (!bSnapToTarget && Brushes() && brushing_) {
            SetBrushing(false);
        }
        return;
    }
    if (bSnapToTarget) {
        // Ending the drag first keeps Update from pulling against the slide, and makes the later
        // release of the finger do nothing.
        StopDragging();
        StartRoutine(SnapToTarget());
        return;
    }
    progres += kBrushStep;
    if (progres < kBrushDone - kBrushSlack) {
        if (Brushes()) {
            SetBrushing(true);
            // The black fades ahead of the finish: 0.85 after the first test, 0.1 after the sixth
            // (progress 1.8), and 0 from the seventh on.
            const float dirt = 1.0f - 0.5f * progres;
            SetAlpha(BlackTeeth1, progres <= 2.0f ? dirt : 0.0f);
            SetAlpha(BlackTeeth2, progres <= 2.0f ? dirt : 0.0f);
        }
        return;
    }
    // Blocks a new press at once; bSelectable is cleared only later, inside the routine started
    // below.
    done_ = true;
    StopDragging();
    SetBrushing(false);
    StartRoutine(HideToothbrushAnim(true));
    SendToController(engine(), "CompletedAction");
    SetAlpha(BlackTeeth1, 0.0f);
    SetAlpha(BlackTeeth2, 0.0f);
    Show(psSparklesTeeth, true);
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->StopAndPlay_Sound("ButtonClick2");
    }
}

void RightMenuItem::OnPointerUp(engine::PointerEvent& /*event*/) {
    Release();
}

// The finger's release may never arrive once the window has lost its focus: let go then.
void RightMenuItem::OnApplicationFocus(bool focused) {
    if (!focused) {
        Release();
    }
}

void RightMenuItem::Release() {
    // A release after the item has snapped or finished, or a second one after lost focus, must not
    // start another return.
    if (!bDrag) {
        return;
    }
    StopDragging();
    if (animationName == "TissueClean") {
        StartRoutine(HideTissueAnim(false));
    } else if (Brushes()) {
        SetBrushing(false);
        StartRoutine(HideToothbrushAnim(false));
    }
}

engine::Routine RightMenuItem::SnapToTarget() {
    if (bSnaping || !ActiveItem || !TargetPoint) {
        co_return;
    }
    // While this is set OnPointerDown refuses the item; a press would otherwise stop this very
    // routine.
    bSnaping = true;
    float t = 0.0f;
    bool played = false;
    while (t < 1.0f && ActiveItem && TargetPoint) {
        co_await engine::FixedStep();
        const engine::Vec2 now = ActiveItem->transform().position();
        const engine::Vec2 to = TargetPoint->transform().position();
        // The share of the remaining way grows with time and reaches 1 at t = 0.5, about when the
        // clip starts. For the rest of the second the item stays with the target even if that
        // moves.
        ActiveItem->transform().SetPosition(now + (to - now) * std::clamp(2.0f * t, 0.0f, 1.0f));
        t += engine().time().fixedDeltaTime;
        if (t >= 0.5f && !played) {
            played = true;
            if (anim && !animationName.empty()) {
                anim->Play(animationName, -1, 0.0f);
            }
            if (animationName == "TissueClean") {
                if (SoundManager* sounds = SoundManager::Instance(engine())) {
                    sounds->Play_Sound("NoseClean");
                }
            }
        }
    }
    bSnaping = false;
    // Without a wiping clip to end with HideTissue, the tissue goes at once.
    if (animationName == "TissueClean" && !anim) {
        co_await HideTissueAnim(true);
    }
}

void RightMenuItem::HideTissue() {
    StartRoutine(HideTissueAnim(true));
}

// With `snapped` the wipe is complete: the nose object is destroyed, the item can no longer be
// taken and the phase is reported. Without it the tissue only goes home and can be taken again.
engine::Routine RightMenuItem::HideTissueAnim(bool snapped) {
    if (snapped) {
        if (engine::GameObject* nose = engine().Find("CleanWithTissue")) {
            engine().Destroy(nose);
        }
    }
    co_await engine::FixedStep();
    if (!ActiveItem) {
        co_return;
    }
    // StartPosition is local to this parent, so the item must be back under it before that
    // position is restored.
    if (StartParent) {
        ActiveItem->transform().SetParent(&StartParent->transform(), true);
    }
    float alpha = 1.0f;
    // Here alpha is the clock of the descent: falling by 2 a second from 1 to 0.05 takes about
    // 0.48 s, in which the item sinks about 1.9 units. The item is checked again after each wait,
    // as it may be gone by then.
    while (alpha > 0.05f && ActiveItem) {
        const float step = engine().time().fixedDeltaTime;
        alpha -= 2.0f * step;
        ActiveItem->transform().SetPosition(ActiveItem->transform().position() +
                                            engine::Vec2{0.0f, -4.0f * step});
        co_await engine::FixedStep();
    }
    if (snapped) {
        bSelectable = false;
        SendToController(engine(), "NextPhase", std::string("TissueClean"));
    }
    if (ActiveItem) {
        ActiveItem->transform().SetLocalPosition(StartPosition);
        ActiveItem->SetActive(false);
    }
}

// A finished brush is hidden at once and cannot be taken again; one let go early slides home in
// about a quarter of a second and stays available.
engine::Routine RightMenuItem::HideToothbrushAnim(bool snapped) {
    co_await engine::FixedStep();
    if (!ActiveItem) {
        co_return;
    }
    if (StartParent) {
        ActiveItem->transform().SetParent(&StartParent->transform(), true);
    }
    if (snapped) {
        bSelectable = false;
        ActiveItem->SetActive(false);
        co_return;
    }
    // Read after the change of parent, so that both ends of the slide are in the same local space.
    const engine::Vec2 from = ActiveItem->transform().localPosition();
    float t = 0.0f;
    while (t < 1.0f && ActiveItem) {
        co_await engine::FixedStep();
        t += 4.0f * engine().time().fixedDeltaTime;
        ActiveItem->transform().SetLocalPosition(from + (StartPosition - from) * std::min(t, 1.0f));
    }
    if (ActiveItem) {
        ActiveItem->SetActive(false);
    }
}

const engine::MessageTable& RightMenuItem::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        // The same name is given to InvokeRepeating and CancelInvoke, so a rename has to cover all
        // three.
        t.On("DistanceTest", &RightMenuItem::DistanceTest);
        t.On("HideTissue", &RightMenuItem::HideTissue);
        return t;
    }();
    return table;
}

}  // namespace BabySitter
