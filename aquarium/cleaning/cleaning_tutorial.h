// Aquarium::CleaningTutorial: the pointing hand of the tank cleaning.
//
// The tools tell it the next target (SetTarget: 0 main tank, 1 spare tank, 2 bucket, 3 none;
// targets 0-2 also light their highlight) and whether the decorations are the thing to move
// (decosMode). When the finger goes down the hand and the highlight hide at once; 2.5 s after it
// is lifted the hand comes back on the thing to move (the tool shown last, the first decoration
// still in the tank, or the bucket), waits 0.5 s, shows and glides to the target in one second,
// again and again.
#pragma once

#include <array>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Aquarium {

class CleaningTutorial : public engine::Component {
  public:
    std::array<engine::Ref<engine::GameObject>, 6> playerObjects;
    engine::Ref<engine::GameObject> bucket;
    std::array<engine::Vec2, 4> targets{};
    std::array<engine::Ref<engine::GameObject>, 3> indicators;
    engine::Ref<engine::GameObject> insideTank;

    bool decosMode = false;
    engine::Vec2 target{};

    void Awake() override;
    void Start() override;
    void Update() override;
    void SetTarget(int index);

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "Aquarium.CleaningTutorial"; }

  private:
    engine::Routine ShowHand();
    engine::Routine AnimateHand();
    engine::GameObject* CurrentObject() const;
    void HideHand();

    engine::Ref<engine::GameObject> hand_;
    engine::Ref<engine::GameObject> indicator_;
    engine::RoutineId showing_{};
    engine::RoutineId moving_{};
};

}  // namespace Aquarium
