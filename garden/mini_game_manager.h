// CleaningGarden::MiniGameManager: leaving a garden minigame scene.
//
// ExitMiniGame puts game time back to normal speed, stops the play-time measure (keeping its
// whole seconds), flushes Preferences, shows "Canvas/GameLoadingHolderInMiniGames" with its
// "LoadingGameplayArriving" animation, waits 2 s and loads "LoadingAfterMiniGame".
#pragma once

#include <string>

#include "platform/core/component.h"

namespace CleaningGarden {

class MiniGameManager : public engine::Component {
  public:
    // The scene's manager (found on first use), or null.
    static MiniGameManager* Instance(engine::Engine& engine);

    bool bMeasuringTime = false;  // whether play time is being measured
    float measureStart = 0.0f;    // game time when measuring began
    int measuredSeconds = 0;      // whole seconds kept when measuring stopped

    // Starts measuring play time now.
    void StartMeasuring();
    void ExitMiniGame();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.MiniGameManager"; }

  private:
    engine::Routine ExitRoutine();
};

}  // namespace CleaningGarden
