/*
 * Runs the hint as two routines. ShowHand waits, puts the hand on whatever CurrentObject picks and
 * starts AnimateHand, which glides it towards target. Update stops both on a press and starts
 * ShowHand anew on a release. SetTarget only swaps the shared target and highlight, so a glide
 * already under way bends towards the new point.
 */
#include "aquarium/cleaning/cleaning_tutorial.h"

#include "aquarium/cleaning/decos_script.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"
#include "platform/ui/event_system.h"

namespace Aquarium {

namespace {

constexpr float kShowDelay = 2.5f;
constexpr float kPauseBeforeShow = 0.5f;
constexpr float kCloseEnough = 0.1f;

}  // namespace

void CleaningTutorial::Awake() {
    // Without a first child hand_ stays empty, and ShowHand ends after its first delay.
    if (engine::Transform* first = transform().GetChild(0)) {
        hand_ = &first->gameObject();
        hand_->SetActive(false);
    }
}

void CleaningTutorial::Start() {
    SetTarget(0);
    showing_ = StartRoutine(ShowHand());
}

void CleaningTutorial::SetTarget(int index) {
    if (index < 0 || index >= static_cast<int>(targets.size())) {
        return;
    }
    target = targets[static_cast<std::size_t>(index)];
    // Remembered before the old highlight goes dark, so that a change of target in mid-hint lights
    // the new one at once.
    const bool lit = indicator_ && indicator_->activeSelf();
    if (indicator_) {
        indicator_->SetActive(false);
    }
    // There are four targets but three indicators: index 3 must not reach the array and gets no
    // highlight.
    indicator_ = index <= 2 ? indicators[static_cast<std::size_t>(index)]
                            : engine::Ref<engine::GameObject>();
    if (lit && indicator_) {
        indicator_->SetActive(true);
    }
}

void CleaningTutorial::HideHand() {
    if (hand_) {
        hand_->SetActive(false);
    }
    if (indicator_) {
        indicator_->SetActive(false);
    }
}

void CleaningTutorial::Update() {
    const engine::Input& input = engine().GetSystem<engine::EventSystem>().input();
    if (input.pointerDown) {
        StopRoutine(showing_);
        StopRoutine(moving_);
        HideHand();
    }
    if (input.pointerUp) {
        // Ends a run that is still waiting, so that two loops never move the hand together.
        StopRoutine(showing_);
        showing_ = StartRoutine(ShowHand());
    }
}

engine::GameObject* CleaningTutorial::CurrentObject() const {
    if (!decosMode) {
        engine::GameObject* shown = nullptr;
        // No early exit: with several tools shown, the last in the array wins.
        for (const auto& tool : playerObjects) {
            if (tool && tool->activeInHierarchy() && tool->name() != "Bucket") {
                shown = tool.Get();
            }
        }
        return shown;
    }
    if (engine::GameObject* tank = insideTank.Get()) {
        // Child 0 is the contact holder, so the places are children 1 to 5. A place counts only
        // while the decoration is its single child.
        for (int i = 1; i <= 5 && i < tank->transform().childCount(); ++i) {
            engine::Transform* place = tank->transform().GetChild(i);
            for (engine::Transform* child : place->children()) {
                if (child->gameObject().GetComponent<DecosScript>() != nullptr &&
                    place->childCount() == 1) {
                    return &child->gameObject();
                }
            }
        }
    }
    return bucket.Get();
}

engine::Routine CleaningTutorial::ShowHand() {
    co_await engine::Wait(kShowDelay);
    while (true) {
        engine::GameObject* from = CurrentObject();
        // The loop ends here for good; the next release starts another.
        if (from == nullptr || !hand_) {
            co_return;
        }
        hand_->transform().SetPosition(from->transform().position());
        co_await engine::Wait(kPauseBeforeShow);
        hand_->SetActive(true);
        if (indicator_) {
            indicator_->SetActive(true);
        }
        StopRoutine(moving_);
        moving_ = StartRoutine(AnimateHand());
        co_await engine::Wait(2.0f);
    }
}

engine::Routine CleaningTutorial::AnimateHand() {
    engine::Transform& hand = hand_->transform();
    // Measured once, this is the speed per second. For 4 units and a 0.02 s step the hand moves
    // 0.08 a step and stops after 49 steps, 0.08 short.
    const float distance = (target - hand.position()).Length();
    while ((target - hand.position()).Length() > kCloseEnough) {
        co_await engine::FixedStep();
        const engine::Vec2 way = target - hand.position();
        const float step = distance * engine().time().fixedDeltaTime;
        // The target may change during the wait, even onto the hand itself; taking it directly
        // avoids overshooting and a division by zero.
        hand.SetPosition(way.Length() <= step ? target
                                              : hand.position() + way * (step / way.Length()));
    }
}

const engine::MessageTable& CleaningTutorial::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("SetTarget", &CleaningTutorial::SetTarget);
        return t;
    }();
    return table;
}

}  // namespace Aquarium
