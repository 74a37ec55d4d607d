/*
 * Leads the player through two stages, TapButton and then DragFish, with Off before and after.
 * DecorationManager calls StartTutorial once the scene is built, ButtonClicked moves on to the
 * drag, and FishDragScript calls EndTutorial when the fish is thrown away. Two routines run beside
 * the stages: showing_ waits to bring the hand back and moving_ carries it from the fish to the
 * bucket. Each is stopped before it is started again, so two of a kind never compete for the hand.
 */
#include "aquarium/decoration/decoration_tutorial.h"

#include "aquarium/global_variables.h"
#include "aquarium/lock_script.h"
#include "aquarium/object_movement_script.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/scroll_rect.h"

namespace Aquarium {

namespace {

constexpr const char* kFooterButtons[] = {
    "Canvas/Footer/FreeCoinsButton", "Canvas/Footer/ClearButton", "Canvas/Footer/HomeButtonCheck"};
constexpr float kShowDelay = 2.5f;
constexpr float kPauseBeforeShow = 0.5f;
constexpr float kCloseEnough = 0.1f;

void SetChildrenTappable(engine::GameObject* holder, bool tappable) {
    if (holder == nullptr) {
        return;
    }
    for (engine::Transform* button : holder->transform().children()) {
        SetButtonTappable(button->gameObject(), tappable);
    }
}

}  // namespace

void DecorationTutorial::Awake() {
    // The hand is child 0 and stays hidden until ShowHandAt. The animator that plays its states
    // sits on this object, not on the hand.
    if (engine::Transform* first = transform().GetChild(0)) {
        hand_ = &first->gameObject();
        hand_->SetActive(false);
    }
}

void DecorationTutorial::Start() {
    if (GlobalVariables::State(engine()).decoTutorialShown) {
        engine().Destroy(&gameObject());
    }
}

engine::GameObject* DecorationTutorial::FirstFishButton() const {
    engine::Transform* first =
        fishContentHolder ? fishContentHolder->transform().GetChild(0) : nullptr;
    return first ? &first->gameObject() : nullptr;
}

void DecorationTutorial::SetEverythingTappable(bool tappable) {
    for (const char* path : kFooterButtons) {
        // Inactive buttons are looked up as well, so one that is hidden now has the right setting
        // when it appears.
        engine::GameObject* object = engine().FindIncludingInactive(path);
        auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
        if (button != nullptr) {
            button->interactable = tappable;
        }
    }
    SetChildrenTappable(fishContentHolder.Get(), tappable);
    SetChildrenTappable(decoContentHolder.Get(), tappable);
    for (engine::ScrollRect* view : {fishScrollView.Get(), decoScrollView.Get()}) {
        if (view != nullptr) {
            // Stopped before the view is switched off, so a list still gliding does not carry its
            // motion on.
            view->StopMovement();
            view->SetEnabled(tappable);
        }
    }
    for (engine::ScrollBar* bar : {fishScrollBar.Get(), decoScrollBar.Get()}) {
        if (bar == nullptr) {
            continue;
        }
        bar->interactable = tappable;
        // Faded while it does nothing, so the hand's button is the one thing to try.
        if (auto* look = bar->gameObject().GetComponent<engine::CanvasGroup>()) {
            look->alpha = tappable ? 1.0f : 0.45f;
        }
    }
}

void DecorationTutorial::StartTutorial() {
    engine::GameObject* first = FirstFishButton();
    // Leaves before anything is blocked: without a fish button there would be no way to finish, so
    // the stage stays Off and the scene remains usable.
    if (first == nullptr) {
        return;
    }
    SetEverythingTappable(false);
    // Has to follow SetEverythingTappable(false), which switches this button off with the rest.
    if (auto* button = first->GetComponent<engine::Button>()) {
        button->interactable = true;
    }
    if (engine::Transform* lock = first->transform().GetChild(1)) {
        lock->gameObject().SetActive(false);
    }
    // Set before the hand is shown, because ShowHandAt looks at the stage to decide whether the
    // hand should travel.
    stage_ = Stage::TapButton;
    ShowHandAt(*first, "HandTapping");
}

void DecorationTutorial::ButtonClicked() {
    // Counts only as the answer to the first stage; later clicks, or clicks after the tutorial has
    // been passed, change nothing.
    if (stage_ != Stage::TapButton || GlobalVariables::State(engine()).decoTutorialShown) {
        return;
    }
    if (engine::GameObject* first = FirstFishButton()) {
        if (auto* button = first->GetComponent<engine::Button>()) {
            // One fish is enough for the lesson, so the button is closed before a second tap can
            // add another.
            button->interactable = false;
        }
    }
    stage_ = Stage::DragFish;
    HideHand();
    // A touch may have left ShowAgain waiting; it shares showing_ with the routine started here.
    StopRoutine(showing_);
    showing_ = StartRoutine(PointAtFish(1.0f));
}

engine::Routine DecorationTutorial::PointAtFish(float delay) {
    co_await engine::Wait(delay);
    // Child 0 of the tank holds the decoration places, so the first fish is child 1. If there is
    // none yet the routine just ends, and the next lift of the finger makes ShowAgain look again.
    engine::Transform* tutorialFish = mainTank && mainTank->transform().childCount() > 1
                                          ? mainTank->transform().GetChild(1)
                                          : nullptr;
    if (tutorialFish == nullptr) {
        co_return;
    }
    fish = &tutorialFish->gameObject();
    if (auto* swimming = fish->GetComponent<ObjectMovementScript>()) {
        // The fish is kept still so the hand has a fixed spot to point at and the player an easy
        // one to grab.
        swimming->SetSwimming(false);
    }
    ShowHandAt(*fish, "HandTapAndDrag");
}

void DecorationTutorial::EndTutorial() {
    StopAllRoutines();
    stage_ = Stage::Off;
    // Set before "Save" is sent, so the state being saved already carries it.
    GlobalVariables::State(engine()).decoTutorialShown = true;
    if (engine::GameObject* state = engine().Find("GlobalVariables")) {
        state->SendMessage("Save");
    }
    SetEverythingTappable(true);
    // Comes after SetEverythingTappable(true), which covers the first button too; here it gets its
    // lock back and is closed again.
    if (engine::GameObject* first = FirstFishButton()) {
        if (engine::Transform* lock = first->transform().GetChild(1)) {
            lock->gameObject().SetActive(true);
        }
        if (auto* button = first->GetComponent<engine::Button>()) {
            button->interactable = false;
        }
    }
    HideHand();
}

void DecorationTutorial::ShowHandAt(const engine::GameObject& object, const char* state) {
    if (!hand_) {
        return;
    }
    hand_->transform().SetPosition(object.transform().position());
    hand_->SetActive(true);
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) {
        animator->Play(state);
    }
    StopRoutine(moving_);
    // Only the drag stage needs a travelling hand; in the tap stage it rests on the button while
    // its animation plays.
    if (stage_ == Stage::DragFish) {
        moving_ = StartRoutine(AnimateHand());
    }
}

void DecorationTutorial::HideHand() {
    StopRoutine(moving_);
    if (hand_) {
        hand_->SetActive(false);
    }
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) {
        animator->Play("New State");
    }
}

void DecorationTutorial::Update() {
    if (stage_ == Stage::Off) {
        return;
    }
    const engine::Input& input = engine().GetSystem<engine::EventSystem>().input();
    // A press also cancels a pending return, so the hand cannot reappear under a finger that is
    // still down. The press is handled before the lift, so when both fall in one frame the wait
    // still starts.
    if (input.pointerDown) {
        StopRoutine(showing_);
        HideHand();
    }
    if (input.pointerUp) {
        // A new lift restarts the full wait, so after several quick taps the time counts from the
        // last one.
        StopRoutine(showing_);
        showing_ = StartRoutine(ShowAgain());
    }
}

engine::Routine DecorationTutorial::ShowAgain() {
    co_await engine::Wait(kShowDelay);
    co_await engine::Wait(kPauseBeforeShow);
    if (stage_ == Stage::TapButton) {
        if (engine::GameObject* first = FirstFishButton()) {
            ShowHandAt(*first, "HandTapping");
        }
    } else if (fish) {
        ShowHandAt(*fish, "HandTapAndDrag");
    } else {
        // Reached when a touch stopped PointAtFish before it had found the fish. The search is
        // made now, without a further delay.
        co_await PointAtFish(0.0f);
    }
}

// From the fish to the trash can and again, while the hand is shown.
engine::Routine DecorationTutorial::AnimateHand() {
    // Checked at the start of each round, so the loop ends once the fish or the bucket is gone.
    while (hand_ && fish && bucket) {
        engine::Transform& hand = hand_->transform();
        hand.SetPosition(fish->transform().position());
        co_await engine::Wait(0.4f);
        const engine::Vec2 goal = bucket->transform().position();
        while ((goal - hand.position()).Length() > kCloseEnough) {
            co_await engine::NextFrame();
            const engine::Vec2 way = goal - hand.position();
            const float step = handSpeed * engine().time().deltaTime;
            // At 5 units per second and 60 frames per second a step is about 0.083, so a way of 4
            // units takes about 0.8 s. A way no longer than the step ends on the goal, which
            // prevents overshooting and also keeps a zero length from being a divisor.
            hand.SetPosition(way.Length() <= step ? goal
                                                  : hand.position() + way * (step / way.Length()));
        }
        co_await engine::Wait(0.6f);
    }
}

const engine::MessageTable& DecorationTutorial::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("StartTutorial", &DecorationTutorial::StartTutorial);
        t.On("ButtonClicked", &DecorationTutorial::ButtonClicked);
        t.On("EndTutorial", &DecorationTutorial::EndTutorial);
        return t;
    }();
    return table;
}

}  // namespace Aquarium
