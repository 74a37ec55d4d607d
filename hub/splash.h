// Splash: the controller of the app's first scene "Splash".
//
// When the scene starts it reports the launch (attribution `first_app_open` the first time ever,
// `app_open` every time), counts the launch under "runtime", and after one second runs GotoScene:
// `first_app_laod` the first time ever, `app_load` every time, then the scene at build number 1
// (the hub) loads in the background.
#pragma once

#include <string>

#include "platform/core/component.h"

class Splash : public engine::Component {
  public:
    void Start() override;
    // The delayed second step (also callable by name).
    void GotoScene();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "Splash"; }
};
