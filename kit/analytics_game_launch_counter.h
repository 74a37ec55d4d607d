// AnalyticsGameLaunchCounter: placed in a scene, counts the scene's starts as game launches.
//
// When it starts it adds one to the stored launch count and sends "Start Game" (and, for a
// minigame scene, "Mini Game <scene> Start"); when its scene unloads a minigame scene sends the
// matching "Mini Game <scene> End". Events go through the AnalyticsManager (dropped while it is
// not ready or absent).
#pragma once

#include <string>

#include "platform/core/component.h"

class AnalyticsGameLaunchCounter : public engine::Component {
  public:
    bool isMiniGame = true;

    void Start() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "AnalyticsGameLaunchCounter"; }

  private:
    std::string sceneName_;  // the scene that started, so the end event names the same scene
};
