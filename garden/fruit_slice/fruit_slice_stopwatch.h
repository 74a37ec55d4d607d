// CleaningGarden::StopwatchScript: the fruit game's stopwatch.
//
// Each frame until `stopTimer` (class-wide, cleared when the scene starts) it takes the frame
// time off `startingTime` and shows the whole seconds left; at 0 it calls TimeUp once: the thrower
// and the game controller are switched off and the game ends with or without the unlock
// (SpriteSlicer2DDemoManager::UnlockLevelIfEnoughPoints).
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class Text;
}

namespace CleaningGarden {

class StopwatchScript : public engine::Component {
  public:
    static bool& stopTimer(engine::Engine& engine);
    static float& finishTime(engine::Engine& engine);

    engine::Ref<engine::Text> timerText;
    float startingTime = 20.0f;  // seconds left

    void Awake() override;
    void Update() override;
    void TimeUp();

    std::string TypeName() const override { return "StopwatchScript"; }

  private:
    void ShowSeconds();
};

}  // namespace CleaningGarden
