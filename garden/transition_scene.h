// CleaningGarden::TransitionScene: the controller of "CleaningGardenTransitionScene", the short
// wipe between the map and a level. At start it puts game time back to normal speed; 0.4 s later
// it registers the interstitial handler the flags ask for, hands a level load to the level
// controller's set-up handler and loads `SceneToLoad`.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace CleaningGarden {

class TransitionScene : public engine::Component {
  public:
    void Start() override;

    std::string TypeName() const override { return "CleaningGarden.TransitionScene"; }

  private:
    engine::Routine LoadNext();
};

}  // namespace CleaningGarden
