// GardenBot: plays the garden from the hub to its end through pointer input, as a child's finger
// would: opens the garden from the hub, plays every open map level in order (the stand-in level
// scenes are won with their done button), starts the minigame that opens each locked level from
// level 5 on and wins it, and, once all levels are finished, goes home and back to the hub. In
// the first decoration garden it takes one picture and saves it.
//
// It reads the scene by object names and the garden's progress, and acts only with taps pushed
// through the finger. One bot drives one engine and must not outlive it.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "garden/bot_minigame_moves.h"
#include "platform/bot/autoplay.h"

namespace CleaningGarden {

class GardenBot : public engine::AutoplayBot {
  public:
    GardenBot() = default;
    // A bot that plays the memory game with a small child's memory and pace.
    explicit GardenBot(ChildMemory child) : child_(std::move(child)) {}

    void Drive(engine::Engine& engine, engine::Finger& finger) override;
    bool Finished() const override { return finished_; }
    std::string Progress() const override;

  private:
    void OnMap(engine::Engine& engine, engine::Finger& finger);
    void OnLevel(engine::Engine& engine, engine::Finger& finger);
    // In the first decoration garden: the camera, then yes on the save dialog; false once done.
    bool TakePicture(engine::Engine& engine, engine::Finger& finger);

    bool finished_ = false;
    bool leaving_ = false;  // every level is finished: on the way back to the hub
    int levelsPlayed_ = 0;
    int miniGamesWon_ = 0;
    bool cameraTapped_ = false;
    bool pictureSaved_ = false;  // one picture of the first decorated garden
    std::optional<ChildMemory> child_;
};

// Registers the bot as `--autoplay garden`.
void RegisterGardenBot(engine::Engine& engine);

}  // namespace CleaningGarden
