/*
 * Runs an idle hint: a hand that travels from an unfinished item to the spot where it is needed.
 * ShowHand is the outer loop; it waits, lets PickItem fill currentObject and target, then starts
 * AnimateHand to move the hand between them. Update cancels both routines when a finger goes down
 * and starts a new ShowHand when it lifts. The shared tutorialPaused flag, which HoldItemOverItem
 * sets during its waits, holds the loop back.
 */
#include "aquarium/doctor/doctor_tutorial.h"

#include "aquarium/doctor/click_item.h"
#include "aquarium/doctor/hold_item_over_item.h"
#include "aquarium/doctor/level_manager.h"
#include "aquarium/doctor/taping_item.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/routine.h"
#include "platform/core/transform.h"
#include "platform/ui/event_system.h"

namespace Aquarium {

namespace {
constexpr float kShowDelay = 3.2f;
constexpr float kPauseBeforeShow = 0.5f;
constexpr float kCloseEnough = 0.1f;
}  // namespace

void DoctorTutorial::Awake() {
    // The hand must be the first child. Without one hand_ stays empty, and ShowHand ends at its
    // check after the first wait.
    if (engine::Transform* first = transform().GetChild(0)) {
        hand_ = &first->gameObject();
        hand_->SetActive(false);
    }
}

void DoctorTutorial::StartTutorial() {
    HideHand();
    // The earlier loop is stopped first, so that two loops never move the same hand.
    StopRoutine(showing_);
    showing_ = StartRoutine(ShowHand());
}

void DoctorTutorial::UnpauseTutorial() {
    DoctorStateOf(engine()).tutorialPaused = false;
}

bool DoctorTutorial::handShown() const {
    return hand_ && hand_->activeInHierarchy();
}

void DoctorTutorial::HideHand() {
    StopRoutine(moving_);
    if (hand_) {
        hand_->SetActive(false);
    }
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) {
        animator->Play("New State");
    }
}

void DoctorTutorial::Update() {
    const engine::Input& input = engine().GetSystem<engine::EventSystem>().input();
    if (input.pointerDown) {
        StopRoutine(showing_);
        HideHand();
    }
    if (input.pointerUp) {
        // Each lift starts the whole wait again, so the hand appears after a full pause without
        // touches.
        StopRoutine(showing_);
        showing_ = StartRoutine(ShowHand());
    }
}

bool DoctorTutorial::PickItem() {
    engine::GameObject* holder = itemsHolder.Get();
    if (holder == nullptr) {
        return false;
    }
    for (engine::Transform* child : holder->transform().children()) {
        engine::GameObject& item = child->gameObject();
        if (!item.activeInHierarchy()) {
            continue;
        }
        if (auto* hold = item.GetComponent<HoldItemOverItem>(); hold && !hold->finished()) {
            HoldItemOverItem* other = hold->itemThatNeedToBeDone.Get();
            // The hint moves to the other item while that one is unfinished; once it is finished,
            // this item is shown itself.
            if (hold->itemNeedsToBeDoneBeforeThisOne && other != nullptr) {
                engine::Log::Write(item.name() + " Has holding script needs another item? true");
                engine::Log::Write(item.name() + " Has holding script another item completed? " +
                                   (other->finished() ? "true" : "false"));
                if (!other->finished()) {
                    hold = other;
                }
            }
            engine::GameObject* spot = hold->NextSpot();
            currentObject = &hold->gameObject();
            // With no open spot left, target keeps its earlier value.
            target = spot ? spot->transform().position() : target;
            // An item still to be earned in its mini-game is tapped where it lies.
            if (auto* click = hold->gameObject().GetComponent<ClickItem>();
                click != nullptr && !click->miniGameCompleted) {
                target = hold->transform().position();
            }
            return true;
        }
        if (auto* tap = item.GetComponent<TapingItem>(); tap && !tap->finished()) {
            engine::GameObject* spot = tap->NextSpot();
            currentObject = &item;
            target = spot ? spot->transform().position() : target;
            return true;
        }
    }
    return false;
}

engine::Routine DoctorTutorial::ShowHand() {
    while (true) {
        while (DoctorStateOf(engine()).tutorialPaused) {
            co_await engine::NextFrame();
        }
        // The item is picked after this wait, so the hint follows what the player has finished in
        // the meantime.
        co_await engine::Wait(kShowDelay);
        if (!PickItem() || !hand_) {
            co_return;
        }
        hand_->transform().SetPosition(currentObject->transform().position());
        co_await engine::Wait(kPauseBeforeShow);
        // A pause can begin during the half second above; the loop then goes back to waiting
        // without showing the hand.
        if (DoctorStateOf(engine()).tutorialPaused) {
            continue;
        }
        hand_->SetActive(true);
        if (auto* animator = gameObject().GetComponent<engine::Animator>()) {
            animator->Play("HandTapAndDrag");
        }
        StopRoutine(moving_);
        moving_ = StartRoutine(AnimateHand());
        // The hand stays visible through this wait and the next round's waits, so without touches
        // or pauses it starts again every 2.0 + 3.2 + 0.5 = 5.7 seconds.
        co_await engine::Wait(2.0f);
    }
}

engine::Routine DoctorTutorial::AnimateHand() {
    engine::Transform& hand = hand_->transform();
    // The starting distance serves as the speed per second, so near and far spots take about the
    // same time. With distance 5 and a fixed step of 0.02 s, the hand moves 0.1 per step and needs
    // about 50 steps.
    const float distance = (target - hand.position()).Length();
    while ((target - hand.position()).Length() > kCloseEnough) {
        co_await engine::FixedStep();
        const engine::Vec2 way = target - hand.position();
        const float step = distance * engine().time().fixedDeltaTime;
        // The last step lands on the target instead of passing it. A zero length also takes this
        // branch, so the division never meets zero.
        hand.SetPosition(way.Length() <= step ? target
                                              : hand.position() + way * (step / way.Length()));
    }
}

const engine::MessageTable& DoctorTutorial::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("StartTutorial", &DoctorTutorial::StartTutorial);
        t.On("UnpauseTutorial", &DoctorTutorial::UnpauseTutorial);
        return t;
    }();
    return table;
}

}  // namespace Aquarium
