// BabySitter::SplashScene: the baby game's entry "BabySitterSplash".
//
// When the scene starts it sets up GameData (unlocks, the run's line-up, the feeding variant),
// counts a start under "appStartedNumber", then fills the image "ProgressBar" by 0.012 every
// 0.05 s; at 0.99 (83 steps, about 4.15 s) it loads "BabySitterSelectMinigame" directly.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class Image;
}

namespace BabySitter {

class SplashScene : public engine::Component {
  public:
    int appStartedNumber = 0;
    engine::Ref<engine::Image> progressBar;
    float myProgress = 0.0f;
    std::string sceneToLoad;

    void Start() override;
    std::string TypeName() const override { return "BabySitter.SplashScene"; }

  private:
    engine::Routine Loading();
};

}  // namespace BabySitter
