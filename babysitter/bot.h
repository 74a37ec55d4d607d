// BabySitter::BabySitterBot: plays the baby game from the hub through taps alone: opens the game,
// waits for the selection scene, taps the babies one after another, plays each minigame to its
// Next button, and once every minigame scene (both feeding variants) has been finished goes home
// to the hub.
//
// It reads the scene (active objects by name, the curtain) and acts only through its Finger, by
// way of a BotHand: with the setting "bot.pace" = "child" it writes "Bot pace: child" to the log
// when it starts and plays at a small child's pace and aim. One bot drives one engine and must
// not outlive it.
#pragma once

#include <random>
#include <set>
#include <string>

#include "platform/bot/autoplay.h"

namespace BabySitter {

class BotHand;

class BabySitterBot : public engine::AutoplayBot {
  public:
    static constexpr std::size_t kMinigameScenes = 9;
    // "child": play at a small child's pace and aim (see BotHand).
    static constexpr const char* kPaceSetting = "bot.pace";

    void Drive(engine::Engine& engine, engine::Finger& finger) override;
    bool Finished() const override { return finished_; }
    std::string Progress() const override;

    int minigamesFinished() const { return finished_minigames_; }

  private:
    void OnSelection(engine::Engine& engine, BotHand& finger);
    void OnMinigame(engine::Engine& engine, BotHand& finger);
    void PlayDressing(engine::Engine& engine, BotHand& finger);
    void PlaySleeping(engine::Engine& engine, BotHand& finger);
    void PlayDiaperChange(engine::Engine& engine, BotHand& finger);

    int finished_minigames_ = 0;
    std::set<std::string> finishedScenes_;
    int nextSlot_ = 0;
    bool leftForHub_ = false;
    bool swingLeft_ = true;
    bool finished_ = false;
    bool started_ = false;
    bool childPace_ = false;
    std::mt19937 aim_{35};
    std::string scene_;
    float sceneSince_ = 0.0f;  // game time when scene_ became active
};

}  // namespace BabySitter
