// Aquarium::ObjectMovementScript: a fish swimming inside the borders of its tank.
//
// Every frame the fish moves by translationVector × movementSpeed / -100 in its own (rotated)
// frame (a fixed step per frame). At the top or bottom border it is nudged back and turned
// away; at a side border it is pushed back inwards by one step of movementSpeed / 20 and turned
// around (unless the top or bottom border already turned it inwards), so it never stays outside
// its borders for more than a frame and each turn writes one log line. Between borders it
// changes course at random times (RandomRedirect). Borders are local coordinates in the parent,
// taken from the parent's TankBounds by SetParentAsBorder. Hidden or stopped: no redirects.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace Aquarium {

// The swimming rectangle of a tank (its size in the tank's local units, centred on it).
class TankBounds : public engine::Component {
  public:
    engine::Vec2 size{1.0f, 1.0f};
    std::string TypeName() const override { return "Aquarium.TankBounds"; }
};

class ObjectMovementScript : public engine::Component {
  public:
    bool setParentAsBorder = true;
    float borderOffset = 0.8f;
    float topBorder = 1.0f;
    float botBorder = -1.0f;
    float leftBorder = -1.0f;
    float rightBorder = 1.0f;
    engine::Vec2 translationVector{1.0f, 0.0f};
    float movementSpeed = 2.0f;
    float maxAngle = 20.0f;
    float redirectTimeMin = 1.5f;
    float redirectTimeMax = 4.0f;
    engine::Vec2 spawnPosition{};
    // In "AquariumCleaning" swimming starts by itself; the decoration scene calls
    // InitializeMovement.
    bool startSwimmingAtStart = true;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    void SetParentAsBorder(float offset);
    void Redirect(float minAngle, float maxAngle, bool flip);
    void flipObject();
    void RandomRedirect();
    bool RandomFlip();
    // Starts a fish of the decoration scene: adds the values to its own, puts it at a random
    // point inside its borders when `randomPos` (logged and left where it is when the borders
    // leave no room), turns it at random and schedules its first redirect.
    void InitializeMovement(float speed, float angle, float redirectMin, float redirectMax,
                            bool randomPos, bool randFlip);
    // Starts or stops swimming (a stopped fish keeps no pending redirect).
    void SetSwimming(bool on);

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "Aquarium.ObjectMovementScript"; }

  private:
    void ScheduleRedirect();
    // At a side border (`border`, with `inwards` the x direction back into the tank): pushes the
    // fish inside and, when it still heads out, turns it around with one log line.
    void TurnAtSide(engine::Vec2 at, float inwards, float border);
    bool swimming_ = false;
};

}  // namespace Aquarium
