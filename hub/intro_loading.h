// IntroLoading, LoadSplash, Loading: small helpers of intro and loading screens.
//
// IntroLoading::LoadSpashScreen loads "GameSplash" (bound by the intro's button or animation
// end). LoadSplash waits `delay` seconds after its scene starts and loads "GameSplash". Loading is
// a spinner that turns its object by -3 degrees every frame (per frame, not per second).
#pragma once

#include <string>

#include "platform/core/component.h"

class IntroLoading : public engine::Component {
  public:
    void LoadSpashScreen();
    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "IntroLoading"; }
};

class LoadSplash : public engine::Component {
  public:
    float delay = 3.0f;
    std::string NewLevel = "Bootcamp";  // kept for the scene data; not used

    void Start() override;
    std::string TypeName() const override { return "LoadSplash"; }

  private:
    engine::Routine DelayedLoad();
};

class Loading : public engine::Component {
  public:
    void LateUpdate() override;
    std::string TypeName() const override { return "Loading"; }
};
