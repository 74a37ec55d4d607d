// Aquarium::DecosScript: a decoration of the cleaning tank (phases 2 and 7).
//
// Emptying half: dragged onto the "Bucket" it lands in its bucket slot (`posInBucket`) at
// `scaleVector`; refilling half: dragged onto its own place (`posInsideTank`) it lands there at
// full size. Dropped anywhere else it goes back to where it came from (its first place, or its
// bucket slot) and glides home in sight, drawn over the bucket until it is back. The last one
// of a half ends the phase (1.7 s / 1.8 s later).
#pragma once

#include <string>

#include "aquarium/cleaning_item.h"

namespace Aquarium {

class DecosScript : public CleaningItem {
  public:
    engine::Vec2 scaleVector{0.6f, 0.6f};
    engine::Ref<engine::GameObject> posInBucket;
    engine::Ref<engine::GameObject> posInsideTank;
    // The object a dragged decoration is moved under, over everything else.
    engine::Ref<engine::GameObject> dragLayer;
    bool returnToStartPosition = true;

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void SetNextScreen();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "Aquarium.DecosScript"; }

  protected:
    void OnHoldStart() override;
    void OnHoldEnd() override;

  private:
    void Land(engine::GameObject& place, engine::Vec2 scale);
    void PlayBucket(const char* state);

    int firstOrder_ = 0;
    // The drawing order once it is back home.
    int restingOrder_ = 0;
    engine::Ref<engine::GameObject> firstParent_;
    engine::Vec2 startPosition_{};
    bool returning_ = false;
    bool dragged_ = false;
};

}  // namespace Aquarium
