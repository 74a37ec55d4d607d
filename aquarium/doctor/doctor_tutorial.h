// Aquarium::DoctorTutorial: the hand that shows which medical item to use next.
//
// Started when a patient is chosen, it waits while a finger is down or an item is being tapped
// or waited for (tutorialPaused), then 3.2 s, then 0.5 s more, and shows the hand on the first
// shown unfinished item of `itemsHolder` (or, when that one needs another item first, on that
// other item), moving it to the item's spot in one second, again and again. A finger down hides
// it at once.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Aquarium {

class DoctorTutorial : public engine::Component {
  public:
    engine::Ref<engine::GameObject> itemsHolder;
    engine::Vec2 target{};
    engine::Ref<engine::GameObject> currentObject;

    void Awake() override;
    void Update() override;
    void StartTutorial();
    void UnpauseTutorial();
    bool handShown() const;

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "Aquarium.DoctorTutorial"; }

  private:
    engine::Routine ShowHand();
    engine::Routine AnimateHand();
    void HideHand();
    // The item to point at and its spot; false when none is left.
    bool PickItem();

    engine::Ref<engine::GameObject> hand_;
    engine::RoutineId showing_{};
    engine::RoutineId moving_{};
};

}  // namespace Aquarium
