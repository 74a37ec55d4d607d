/*
 * Moves a carried item from state the pointer events leave behind: a press records the finger and
 * the grab offset, a drag only updates the finger, and Update does the moving. Each frame treats
 * the item as held, else gliding home, else at rest. Start has to run before the first hold,
 * because it records the position and scale that a release returns to.
 */
#include "aquarium/doctor/item_drag_script.h"

#include <algorithm>

#include "aquarium/cleaning_item.h"
#include "aquarium/doctor/level_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"

namespace Aquarium {

void ItemDragScript::Start() {
    home_ = transform().localPosition();
    restingScale_ = transform().localScale();
    if (!topLimitTransform) {
        topLimitTransform = engine().FindIncludingInactive("Canvas/TopLimit");
    }
    if (!topLimitTransform) {
        engine::Log::Write("There is no 'TopLimit' game object on the scene!");
    }
}

void ItemDragScript::OnPointerDown(engine::PointerEvent& event) {
    if (OnPress) {
        OnPress();
    }
    if (!dragEnabled || !DoctorItemsDraggable(engine())) {
        return;
    }
    held_ = true;
    returning_ = false;
    finger_ = event.position;
    // Keeps the grabbed point under the finger: without this offset the item would slide its
    // origin to the finger as soon as it is picked up.
    grabOffset_ = transform().position() - event.worldPosition;
    if (scaleWhenGrabbed) {
        transform().SetLocalScale(scaleVector);
    }
    if (OnGrab) {
        OnGrab();
    }
}

void ItemDragScript::OnDrag(engine::PointerEvent& event) {
    finger_ = event.position;
}

void ItemDragScript::OnPointerUp(engine::PointerEvent& /*event*/) {
    // A touch that was refused, or a hold already ended by a pause, leaves held_ false, so
    // OnRelease runs once per hold.
    if (held_) {
        Drop();
    }
}

void ItemDragScript::OnApplicationPause(bool paused) {
    if (paused && held_) {
        Drop();
    }
}

void ItemDragScript::Drop() {
    held_ = false;
    transform().SetLocalScale(restingScale_);
    // Comes before OnRelease so that a handler can still cancel the glide with Park.
    GoHome();
    if (OnRelease) {
        OnRelease();
    }
}

void ItemDragScript::Park() {
    held_ = false;
    returning_ = false;
}

void ItemDragScript::Update() {
    const float dt = engine().time().deltaTime;
    if (held_) {
        engine::Vec2 goal = DesignToWorld(finger_ + offsetVector) + grabOffset_;
        if (engine::GameObject* limit = topLimitTransform.Get()) {
            goal.y = std::min(goal.y, limit->transform().position().y);
        }
        const engine::Vec2 from = transform().position();
        // Covers a share of the remaining distance: at speed 14 and 1/60 s that is about 0.23. The
        // clamp stops a long frame from overshooting the goal.
        transform().SetPosition(from + (goal - from) * std::clamp(draggingSpeed * dt, 0.0f, 1.0f));
        return;
    }
    if (!returning_) {
        return;
    }
    const engine::Vec2 from = transform().localPosition();
    // Fractional steps only approach home, so the last 0.2 units are snapped.
    if ((home_ - from).Length() < 0.2f) {
        transform().SetLocalPosition(home_);
        transform().SetLocalScale(restingScale_);
        returning_ = false;
        if (OnHome) {
            OnHome();
        }
        return;
    }
    const float fraction = std::clamp(draggingSpeed * dt / 1.5f, 0.0f, 1.0f);
    transform().SetLocalPosition(from + (home_ - from) * fraction);
}

}  // namespace Aquarium
