// RewardStars: the one to three stars a won room shows, popping in one after the other.
//
// On the stars holder of the level-completed pop-up. Each time the pop-up is shown it works out
// how many stars the room earned from the time still on the clock and plays, for each earned
// star in turn, its animator state "Pop" (the star jumps in and its confetti flies) and its own
// audio source (while the sound switch is on). Stars not earned stay in "Hidden", so their empty
// slots show. The count is only shown: nothing stores it or reports it.
#pragma once

#include <array>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

// Stars for a room finished with `timeLeft` of its `roomSeconds` seconds: three for at least
// 40 % left, two for at least 15 %, else one; a finished room always earns at least one.
int StarsForTimeLeft(int timeLeft, int roomSeconds);

class RewardStars : public engine::Component {
  public:
    // Left to right; each carries an Animator ("Hidden", "Pop") and an AudioSource.
    std::array<engine::Ref<engine::GameObject>, 3> stars;
    // The first star waits for the pop-up's open animation; the others follow at this pace.
    float firstDelay = 0.5f;
    float interval = 0.45f;

    void OnEnable() override;
    std::string TypeName() const override { return "RewardStars"; }

  private:
    engine::Routine PopIn(int count);
    void Pop(engine::GameObject& star);
};
