// CleaningGarden::Timer: the memory game's countdown, on its clock text.
//
// Created paused (until the manager's StartGame) with `startingTime` split into minutes and
// seconds, and showing them. Each frame while running it counts `miliseconds` down from 100 per
// second and takes a second (or a minute) off when it runs out; the text shows "m:ss", in red while
// fewer than 5 seconds of the last minute are left. Bonus seconds are added to `seconds`, whole
// minutes carried over into `minutes`. When the minutes fall below zero it shows "0:00" and, once,
// switches off every card under "Cards", pauses the game and shows "PopUps/PopUpTimeUp". It
// stands still while the relaxed clock is on and while any pop-up of the scene is open.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class Text;
}

namespace CleaningGarden {

class Timer : public engine::Component {
  public:
    // The scene's clock (the one created last), or null.
    static Timer* instance(engine::Engine& engine);

    int minutes = 0;
    float seconds = 20.0f;
    float miliseconds = 0.0f;
    std::string secondsString;
    std::string milisecondsString;
    bool gameoverCalled = false;
    bool gamePaused = true;

    void Awake() override;
    void Update() override;

    // minutes = whole `sec` / 60, seconds = the rest.
    void SetTime(float sec);
    // Adds `sec` to the seconds (whole minutes carried over).
    void AddTime(float sec);

    std::string TypeName() const override { return "CleaningGarden.Timer"; }

  private:
    // True while the clock must not count down.
    bool HeldStill();
    void Show(const std::string& text);
    void GameOver();

    engine::Ref<engine::Text> text_;
};

}  // namespace CleaningGarden
