// HandMovementOnHint: the pointing hand of the room's hints.
//
// A moving hint shows the hand pressing at `original` and gliding to `target`, again and again
// until the screen is touched; a tapping hint taps on the spot. On the hand object, whose
// animator plays "HandOnTouch", "HintHandRight", "HintHandLeft" and "HintHand".
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

class HandMovementOnHint : public engine::Component {
  public:
    engine::Vec2 original;
    engine::Vec2 target;
    bool canPlay = false;
    float moveSeconds = 1.25f;

    // Starts the hint after one frame: a moving one with `isMove`, else a tap; nothing while a
    // pop-up is open. A moving hint plays again and again, but not while the engine's RestClock
    // rests.
    void Scale(bool isMove);
    // After every update: the hand is seen only while a hint plays.
    void LateUpdate() override;
    void Move();
    // Stops the hand at once where it is.
    void StopTween();
    bool isRightSide() const;

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "HandMovementOnHint"; }

  private:
    void Replay(bool isMove);
    engine::Routine ScaleRoutine(bool isMove);
    engine::Routine Glide();

    engine::RoutineId glide_;
    engine::RoutineId scale_;
};
