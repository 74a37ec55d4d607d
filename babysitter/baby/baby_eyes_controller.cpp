/*
 * Turns the pointer position into a small offset for each eyeball and eases the eyeballs towards
 * it frame by frame. Update has three phases: following while the pointer is down, easing back for
 * a set time after release, and then leaving the eyeballs alone. timeLastMB carries the phase from
 * frame to frame, and EyeOffset and SetOffset hide whether an eyeball is a UI element or a plain
 * object.
 */
#include "babysitter/baby/baby_eyes_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace BabySitter {

namespace {

constexpr float kLookDistance = 10.0f;
constexpr float kFollowRate = 4.0f;
constexpr float kReturnSeconds = 2.0f;

// Must choose between the two positions in the same way as EyeOffset, because MoveToward reads
// with one and writes with the other.
void SetOffset(engine::GameObject& eyeBall, engine::Vec2 offset) {
    if (auto* rect = eyeBall.GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(offset);
    } else {
        eyeBall.transform().SetLocalPosition(offset);
    }
}

engine::Vec2 LookTarget(const engine::GameObject& eyeBall, engine::Vec2 touchWorld) {
    const engine::Transform* holder = eyeBall.transform().parent();
    // Measured from the holder, which stays put, and not from the eyeball, whose own movement
    // would keep shifting the direction.
    const engine::Vec2 centre = holder ? holder->position() : eyeBall.transform().position();
    const engine::Vec2 direction = touchWorld - centre;
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    if (length <= 1e-5f) {
        return {};
    }
    // Only the direction counts, not how far away the finger is. A finger at (30, 40) from the
    // centre has length 50, so the factor is 0.2 and the target is (6, 8). The check above avoids
    // dividing by zero when the finger is on the centre.
    return direction * (kLookDistance / length);
}

void MoveToward(engine::GameObject& eyeBall, engine::Vec2 target, float fraction) {
    const engine::Vec2 now = EyeOffset(eyeBall);
    SetOffset(eyeBall, now + (target - now) * fraction);
}

}  // namespace

engine::Vec2 EyeOffset(const engine::GameObject& eyeBall) {
    if (auto* rect = eyeBall.GetComponent<engine::RectTransform>()) {
        return rect->anchoredPosition();
    }
    return eyeBall.transform().localPosition();
}

void BabyEyesController::Start() {
    engine().GetSystem<engine::EventSystem>().multiTouchEnabled = false;
    // Eyeballs set in the scene are kept; the search only fills empty ones. The paths must match
    // the object names letter for letter, including the spelling Eye_Rigth.
    if (!EyeLeft) {
        if (engine::Transform* eye =
                transform().Find("EyeLeft/Eye_Left/EyeWhite/EyeBallHolder/EyeBall")) {
            EyeLeft = engine::Ref<engine::GameObject>(eye->gameObject());
        }
    }
    if (!EyeRight) {
        if (engine::Transform* eye =
                transform().Find("EyeRight/Eye_Rigth/EyeWhite/EyeBallHolder/EyeBall")) {
            EyeRight = engine::Ref<engine::GameObject>(eye->gameObject());
        }
    }
}

void BabyEyesController::Update() {
    if (!EyeLeft || !EyeRight) {
        return;
    }
    const engine::Input& input = engine().GetSystem<engine::EventSystem>().input();
    // At 60 frames a second this is about 0.067 of the remaining way. A frame longer than 0.25 s
    // would give more than 1 and throw the eye past its target, hence the upper limit.
    const float fraction = std::clamp(kFollowRate * engine().time().deltaTime, 0.0f, 1.0f);
    if (input.GetMouseButton()) {
        targetPosLeft = LookTarget(*EyeLeft, input.pointerWorldPosition);
        targetPosRight = LookTarget(*EyeRight, input.pointerWorldPosition);
        MoveToward(*EyeLeft, targetPosLeft, fraction);
        MoveToward(*EyeRight, targetPosRight, fraction);
        timeLastMB = 0.0f;
        return;
    }
    // The timer starts at 0, so the eyes are also eased to the centre during the first 2 s, before
    // any touch.
    if (timeLastMB < kReturnSeconds) {
        MoveToward(*EyeLeft, {}, fraction);
        MoveToward(*EyeRight, {}, fraction);
        timeLastMB += engine().time().deltaTime;
    }
}

}  // namespace BabySitter
