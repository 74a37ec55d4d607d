// BabySitter::BabySitterBot: plays the baby game from the hub through taps alone: opens the game,
// waits for the selection scene, taps the babies one after another, plays each minigame to its
// Next button, and once every minigame scene (both feeding variants) has been finished goes home
// to the hub.
//
// It reads the scene (active objects by name, the curtain) and acts only through its Finger. One
// bot drives one engine and must not outlive it.
#pragma once

#include <set>
#include <string>

#include "platform/bot/autoplay.h"

namespace BabySitter {

class BabySitterBot : public engine::AutoplayBot {
  public:
    static constexpr std::size_t kMinigameScenes = 9;

    void Drive(engine::Engine& engine, engine::Finger& finger) override;
    bool Finished() const override { return finished_; }
    std::string Progress() const override;

    int minigamesFinished() const { return finished_minigames_; }

  private:
    void OnSelection(engine::Engine& engine, engine::Finger& finger);
    void OnMinigame(engine::Engine& engine, engine::Finger& finger);
    void PlayDressing(engine::Engine& engine, engine::Finger& finger);
    void PlaySleeping(engine::Engine& engine, engine::Finger& finger);
    void PlayDiaperChange(engine::Engine& engine, engine::Finger& finger);

    int finished_minigames_ = 0;
    std::set<std::string> finishedScenes_;
    int nextSlot_ = 0;
    bool leftForHub_ = false;
    bool swingLeft_ = true;
    bool finished_ = false;
    std::string scene_;
};

}  // namespace BabySitter
