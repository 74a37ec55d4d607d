// Aquarium::SplashScene: the aquarium's entry scene "AquariumSplash".
//
// Before its first update it counts the start in "appStartedNumber" (shared with the other
// games' splash scenes), then shows the splash for five seconds and loads "AquariumMainScene".
// LoadScenee loads it at once. IntroLoading::LoadSpashScreen enters the aquarium from anywhere.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace Aquarium {

class SplashScene : public engine::Component {
  public:
    std::string sceneToLoad;
    int appStartedNumber = 0;

    void Start() override;
    void LoadScenee();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "Aquarium.SplashScene"; }

  private:
    engine::Routine LoadScene();
};

class IntroLoading : public engine::Component {
  public:
    void LoadSpashScreen();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "Aquarium.IntroLoading"; }
};

}  // namespace Aquarium
