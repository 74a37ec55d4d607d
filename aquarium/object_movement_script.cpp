/*
 * Moves a fish and changes its course when it meets a border or when a timed redirect fires.
 * Update does the moving and the border checks; TurnAtSide, RandomRedirect and InitializeMovement
 * all steer through Redirect, which sets facing and tilt together. The sign of translationVector.x
 * follows the sign of the x scale, and movement runs opposite to the vector. Each course change
 * ends by scheduling the next, so swimming_ must be set before the first one.
 */
#include "aquarium/object_movement_script.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace Aquarium {

void ObjectMovementScript::Start() {
    if (startSwimmingAtStart) {
        swimming_ = true;
        RandomRedirect();
    }
}

void ObjectMovementScript::SetSwimming(bool on) {
    swimming_ = on;
    if (!on) {
        CancelInvoke();
    }
}

void ObjectMovementScript::OnDisable() {
    CancelInvoke();
}

void ObjectMovementScript::Update() {
    if (!swimming_) {
        return;
    }
    engine::Transform& t = transform();
    // The step is taken in the fish's own rotated frame, as its nose points.
    const float radians = t.localRotation() * 3.14159265f / 180.0f;
    // With vector (1, 0) and speed 2 the step is (-0.02, 0), so an unmirrored fish swims left; a
    // mirrored one has vector (-1, 0) and swims right.
    const engine::Vec2 step = translationVector * (movementSpeed / -100.0f);
    const engine::Vec2 turned{step.x * std::cos(radians) - step.y * std::sin(radians),
                              step.x * std::sin(radians) + step.y * std::cos(radians)};
    t.SetLocalPosition(t.localPosition() + turned);

    const engine::Vec2 p = t.localPosition();
    if (p.y >= topBorder) {
        CancelInvoke();
        t.SetLocalPosition({p.x, std::min(p.y, topBorder) - movementSpeed / 50.0f});
        const bool flip = p.x > rightBorder * 0.7f || p.x < leftBorder * 0.7f || RandomFlip();
        Redirect(-maxAngle, -2.0f, flip);
        ScheduleRedirect();
    } else if (p.y <= botBorder) {
        CancelInvoke();
        t.SetLocalPosition({p.x, std::max(p.y, botBorder) + movementSpeed / 20.0f});
        const bool flip = p.x > rightBorder * 0.7f || p.x < leftBorder * 0.7f || RandomFlip();
        Redirect(2.0f, maxAngle, flip);
        ScheduleRedirect();
    }
    const engine::Vec2 q = t.localPosition();
    if (q.x >= rightBorder) {
        TurnAtSide(q, -1.0f, rightBorder);
    } else if (q.x <= leftBorder) {
        TurnAtSide(q, 1.0f, leftBorder);
    }
}

void ObjectMovementScript::TurnAtSide(engine::Vec2 at, float inwards, float border) {
    engine::Transform& t = transform();
    CancelInvoke();
    // Back inside by one step, measured from the border so even a fish far out is inside now.
    const float x = inwards < 0.0f ? std::min(at.x, border) : std::max(at.x, border);
    // At x 1.4 with border 1 and speed 2 the fish lands at 0.9; stepping back from 1.4 itself
    // would leave it outside at 1.3.
    t.SetLocalPosition({x + inwards * movementSpeed / 20.0f, at.y});
    // The fish swims against translationVector. Turning it only when it still heads out keeps a
    // fish that the top or bottom border already turned inwards from being turned back out.
    const bool headingOut = -translationVector.x * inwards < 0.0f;
    if (!headingOut) {
        ScheduleRedirect();
        return;
    }
    if (at.y <= botBorder * 0.7f) {
        Redirect(0.2f, maxAngle, true);
        engine::Log::Write("redirected Up");
    } else if (at.y >= topBorder * 0.7f) {
        Redirect(-maxAngle, -0.2f, true);
        engine::Log::Write("redirected Down");
    } else {
        Redirect(-maxAngle, maxAngle, true);
        engine::Log::Write("redirected Random");
    }
    ScheduleRedirect();
}

// The flip must come before the scale is read. The angle is negated for a mirrored fish, so the
// same angle gives the same vertical drift in both facings.
void ObjectMovementScript::Redirect(float minAngle, float maxAngleDegrees, bool flip) {
    if (flip) {
        flipObject();
    }
    const float angle = engine().random().Range(minAngle, maxAngleDegrees);
    transform().SetLocalRotation(transform().localScale().x < 0.0f ? -angle : angle);
}

// The four values are added to the fields, not assigned, so a second call raises them again: speed
// 2 plus 0.5 gives 2.5, then 3. Borders are set before the random point is drawn between them.
void ObjectMovementScript::InitializeMovement(float speed, float angle, float redirectMin,
                                              float redirectMax, bool randomPos, bool randFlip) {
    translationVector = {1.0f, 0.0f};
    if (setParentAsBorder) {
        SetParentAsBorder(borderOffset);
    }
    engine::Random& random = engine().random();
    if (randomPos) {
        const engine::Vec2 point{random.Range(leftBorder, rightBorder),
                                 random.Range(botBorder, topBorder)};
        spawnPosition = point;
        // Fails when the offset exceeds half the tank: size 1 with offset 0.8 gives a top of -0.3
        // and a bottom of 0.3, and no height lies between. spawnPosition keeps the rejected point.
        if (point.x > leftBorder && point.x < rightBorder && point.y > botBorder &&
            point.y < topBorder) {
            transform().SetLocalPosition(point);
        } else {
            engine::Log::Write(
                "Starting position is out of borders. Check if borders are set correctly, or "
                "change the starting position");
        }
    }
    movementSpeed += speed;
    maxAngle += angle;
    redirectTimeMin += redirectMin;
    redirectTimeMax += redirectMax;
    const bool flip = randFlip && random.Value() > 0.79f;
    swimming_ = true;
    Redirect(-maxAngle, maxAngle, flip);
    ScheduleRedirect();
}

void ObjectMovementScript::flipObject() {
    const float x = transform().localScale().x > 0.0f ? -1.0f : 1.0f;
    transform().SetLocalScale({x, 1.0f});
    translationVector = {x, 0.0f};
}

void ObjectMovementScript::RandomRedirect() {
    Redirect(-maxAngle, maxAngle, RandomFlip());
    ScheduleRedirect();
}

bool ObjectMovementScript::RandomFlip() {
    return engine().random().Value() > 0.79f;
}

// Queues a redirect without cancelling an earlier one, so Update and TurnAtSide call CancelInvoke
// first; otherwise two chains of redirects would run side by side.
void ObjectMovementScript::ScheduleRedirect() {
    if (swimming_ && gameObject().activeInHierarchy()) {
        Invoke("RandomRedirect", engine().random().Range(redirectTimeMin, redirectTimeMax));
    }
}

void ObjectMovementScript::SetParentAsBorder(float offset) {
    engine::Transform* parent = transform().parent();
    const TankBounds* bounds = parent ? parent->gameObject().GetComponent<TankBounds>() : nullptr;
    if (bounds == nullptr) {
        engine::Log::Write(gameObject().name() + ": no tank bounds on the parent, borders kept");
        return;
    }
    // A 10 by 6 tank with offset 0.8 gives borders of 2.2 and -2.2 in height and 4.2 and -4.2 in
    // width.
    topBorder = bounds->size.y / 2 - offset;
    botBorder = -bounds->size.y / 2 + offset;
    rightBorder = bounds->size.x / 2 - offset;
    leftBorder = -bounds->size.x / 2 + offset;
}

const engine::MessageTable& ObjectMovementScript::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        // ScheduleRedirect passes the same string to Invoke; the two must stay equal.
        t.On("RandomRedirect", &ObjectMovementScript::RandomRedirect);
        return t;
    }();
    return table;
}

}  // namespace Aquarium
