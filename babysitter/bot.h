// BabySitter::BabySitterBot: plays the baby game from the hub through taps alone: opens the game,
// waits for the selection scene, taps the babies one after another, plays each minigame to its
// Next button, and after three finished minigames goes home to the hub.
//
// It reads the scene (active objects by name, the curtain) and acts only through its Finger. One
// bot drives one engine and must not outlive it.
#pragma once

#include <string>

#include "platform/bot/autoplay.h"

namespace BabySitter {

class BabySitterBot : public engine::AutoplayBot {
  public:
    static constexpr int kMinigamesToPlay = 3;

    void Drive(engine::Engine& engine, engine::Finger& finger) override;
    bool Finished() const override { return finished_; }
    std::string Progress() const override;

    int minigamesFinished() const { return finished_minigames_; }

  private:
    void OnSelection(engine::Engine& engine, engine::Finger& finger);
    void OnMinigame(engine::Engine& engine, engine::Finger& finger);

    int finished_minigames_ = 0;
    int nextSlot_ = 0;
    bool leftForHub_ = false;
    bool finished_ = false;
    std::string scene_;
};

}  // namespace BabySitter
