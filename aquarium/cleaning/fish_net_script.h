// Aquarium::FishNetScript: the net of phases 0 and 9.
//
// Emptying half (fishesOut): dragged into the tank ("ColliderHolder") it goes inside; touching a
// fish catches it 0.3 s later and the net comes back out; touching the spare tank ("HelpTank")
// with a fish lets go of the finger and releases the fish there 0.6 s later. When every fish is
// out, the net leaves and the next phase starts 1 s later. Refilling half: touching the spare
// tank takes the next fish in the order of the manager's `fishes` (not the order they were
// caught); touching the tank releases it there; the last one ends the cleaning: "Game Over",
// the reward coins and the "Success!" message.
#pragma once

#include <string>

#include "aquarium/cleaning_item.h"

namespace Aquarium {

class FishNetScript : public CleaningItem {
  public:
    engine::Ref<engine::Collider2D> insideTankCollider2D;
    engine::Ref<engine::Collider2D> helpTankCollider2D;
    // Lower-left and upper-right world marks bounding the net inside the tank.
    engine::Vec2 borderMarkers[2]{};
    // Where a caught fish hangs, below the net's picture.
    engine::Ref<engine::GameObject> fishHolder;
    engine::Vec2 itemSpawnPosition{};
    // Shown over the clean tank when the cleaning is over.
    engine::Ref<engine::GameObject> sparkles;

    bool fishesOut = true;
    int fishCounter = 0;
    bool netInsideTank = false;
    bool fishInsideNet = false;
    engine::Ref<engine::GameObject> currentFish;

    void Awake() override;
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void CatchFish();
    void ReleaseFish();
    void SetNextScreen();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "Aquarium.FishNetScript"; }

  protected:
    bool MayFollow() const override { return !isAnimating && !finished_; }
    engine::Vec2 ClampDesignPoint(engine::Vec2 design) const override;
    void OnHoldEnd() override;

  private:
    void TouchTank(engine::GameObject& holder);
    void TouchSpareTank();
    // Once every fish has moved, the net leaves and the next phase follows.
    void CheckAllMoved();
    void BackOutOfTank();
    void ReleaseInto(engine::GameObject& tank);
    void SetTrigger(const char* trigger);

    engine::Ref<engine::GameObject> firstParent_;
    engine::Ref<engine::GameObject> tank_;
    bool finished_ = false;
};

// Puts `fish` into `tank` swimming: child at the tank's centre, borders from the tank.
void ReleaseFishInto(engine::GameObject& fish, engine::GameObject& tank);

}  // namespace Aquarium
