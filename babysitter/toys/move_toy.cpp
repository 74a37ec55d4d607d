/*
 * Carries a toy with the finger and, on release, slides it to a shelf place or back home. While
 * bDrag is set, OnDrag records a target and Update eases the toy towards it; once it is cleared, a
 * routine built on Slide takes over. The flags keep these two movers apart and block a new pick-up
 * while the toy is sliding or already placed.
 */
#include "babysitter/toys/move_toy.h"

#include <algorithm>

#include "babysitter/items/item_messages.h"
#include "babysitter/tutorial.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace BabySitter {

namespace {

constexpr float kSetUpDelay = 0.1f;
constexpr float kFollowRate = 10.0f;
constexpr float kPlaceRate = 4.0f;
constexpr float kHomeRate = 2.0f;

}  // namespace

void MoveToy::Start() {
    StartRoutine(SetUp());
}

engine::Routine MoveToy::SetUp() {
    // Reading position and parent after the delay lets them reflect the floor place that
    // Minigame6::Start assigns.
    co_await engine::Wait(kSetUpDelay);
    if (engine::GameObject* holder = engine().Find("ActiveItemHolder")) {
        DragItemParent = engine::Ref<engine::GameObject>(holder);
    }
    StartPosition = transform().position();
    if (engine::Transform* parent = transform().parent()) {
        ParentOld = engine::Ref<engine::GameObject>(parent->gameObject());
    }
}

void MoveToy::OnPointerDown(engine::PointerEvent& event) {
    if (bMovingBack || bIskoriscen || bDrag) {
        return;
    }
    bDrag = true;
    StartPosition = transform().position();
    // A toy at x 2 touched at x 2.3 keeps an offset of -0.3, so it doesn't jump to the finger.
    offset_ = transform().position() - event.worldPosition;
    dragTarget_ = transform().position();
    if (DragItemParent && ParentOld) {
        DragItemParent->transform().SetPosition(ParentOld->transform().position());
        transform().SetParent(&DragItemParent->transform(), true);
    }
    if (Tutorial* hints = Tutorial::Instance(engine())) {
        hints->StopTutorial();
    }
}

void MoveToy::OnDrag(engine::PointerEvent& event) {
    if (bDrag) {
        dragTarget_ = BelowTopLimit(engine(), event.worldPosition + offset_);
    }
}

void MoveToy::Update() {
    if (!bDrag) {
        return;
    }
    // At 60 frames per second each frame covers about a sixth of the remaining distance; the clamp
    // stops frames longer than 0.1 s from overshooting.
    const float fraction = std::clamp(engine().time().deltaTime * kFollowRate, 0.0f, 1.0f);
    const engine::Vec2 now = transform().position();
    transform().SetPosition(now + (dragTarget_ - now) * fraction);
}

void MoveToy::OnPointerUp(engine::PointerEvent& /*event*/) {
    if (!bDrag) {
        return;
    }
    bDrag = false;
    if (engine::Ref<engine::GameObject> place = FreePlaceNear()) {
        // Set on release, not on arrival, so the toy can't be grabbed during the slide.
        bIskoriscen = true;
        StartRoutine(MoveToPlace(place));
        return;
    }
    StartRoutine(MoveBack());
}

void MoveToy::OnApplicationFocus(bool focused) {
    // A drag still open when focus returns ends as a miss, even beside the right shelf. With bDrag
    // cleared, a late OnPointerUp does nothing.
    if (focused && bDrag) {
        bDrag = false;
        StartRoutine(MoveBack());
    }
}

engine::Ref<engine::GameObject> MoveToy::FreePlaceNear() const {
    // Starting from testDistance makes the limit and the search one comparison: with a limit of 1,
    // a place 0.9 away is chosen, then replaced by one at 0.4. A place exactly at the limit is not
    // taken.
    float nearest = testDistance;
    engine::Ref<engine::GameObject> chosen;
    for (const engine::Ref<engine::GameObject>& place : TargetPoint) {
        if (!place || place->transform().childCount() > 0) {
            continue;
        }
        const float d = Distance(transform().position(), place->transform().position());
        if (d < nearest) {
            nearest = d;
            chosen = place;
        }
    }
    return chosen;
}

engine::Routine MoveToy::Slide(engine::Vec2 to, float rate) {
    const engine::Vec2 from = transform().position();
    float t = 0.0f;
    while (t < 1.0f) {
        co_await engine::FixedStep();
        t += rate * engine().time().fixedDeltaTime;
        transform().SetPosition(from + (to - from) * std::clamp(t, 0.0f, 1.0f));
    }
}

engine::Routine MoveToy::MoveToPlace(engine::Ref<engine::GameObject> place) {
    co_await Slide(place->transform().position(), kPlaceRate);
    if (!place) {
        co_return;
    }
    transform().SetParent(&place->transform(), true);
    transform().SetPosition(place->transform().position());
    SendToController(engine(), "NextPhase", {}, true);
}

engine::Routine MoveToy::MoveBack() {
    // Blocks pick-up until the toy is home; otherwise OnPointerDown would store a point halfway
    // along the slide as the new StartPosition.
    bMovingBack = true;
    co_await Slide(StartPosition, kHomeRate);
    if (ParentOld) {
        transform().SetParent(&ParentOld->transform(), true);
    }
    transform().SetPosition(StartPosition);
    bMovingBack = false;
}

}  // namespace BabySitter
