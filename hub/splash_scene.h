// SplashScene: the house game's loading screen "GameSplash".
//
// When the scene starts it counts a start under "appStartedNumber" (no flush), finds the bar
// image "ProgressBar" and fills it in steps of 0.05 every 0.05 s; once full (20 steps, about one
// second) it loads `sceneToLoad` ("Map"). A missing bar only skips the drawing.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class Image;
}

class SplashScene : public engine::Component {
  public:
    int appStartedNumber = 0;
    engine::Ref<engine::Image> progressBar;
    float myProgress = 0.0f;
    std::string sceneToLoad;

    void Start() override;
    std::string TypeName() const override { return "SplashScene"; }

  private:
    engine::Routine LoadingRoutine();
};
