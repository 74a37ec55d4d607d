// CleaningGarden::TutorialScript: the tutorial object of a level scene. Each step of a cleaning or
// gardening tutorial sets the next trigger of that kind's scene-set list on the tutorial's
// animation; once a list is used up nothing more happens.
#pragma once

#include <string>
#include <vector>

#include "garden/garden_types.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class Animator;
}

namespace CleaningGarden {

class TutorialScript : public engine::Component {
  public:
    std::vector<std::string> animationTriggersCleaningGarden;
    std::vector<std::string> animationTriggersGardeningFlowers;
    int currentTriggerIndex = 0;
    engine::Ref<engine::Animator> animator;  // the tutorial's animation (own object when unset)

    void Awake() override;
    // Logs "PLAY TUT ANIMATION" and, for the cleaning and gardening kinds, sets the next trigger.
    void PlayAnimation(LevelType levelType);
    void PlayAnimation(const std::string& trigger);
    // Sets the trigger "none".
    void StopAnimation();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.TutorialScript"; }

  private:
    void PlayTrigger(const std::string& trigger) { PlayAnimation(trigger); }
};

}  // namespace CleaningGarden
