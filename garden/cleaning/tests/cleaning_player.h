// Plays the cleaning level in play to its end with the garden bot's moves (finger input only).
#pragma once

#include <string>

#include "garden/cleaning/bot_cleaning_moves.h"
#include "platform/bot/autoplay.h"
#include "platform/bot/finger.h"
#include "platform/core/engine.h"

namespace garden_testing {

class CleaningPlayer : public engine::AutoplayBot {
  public:
    void Drive(engine::Engine& engine, engine::Finger& finger) override {
        if (engine.Find("Canvas/PopUps/PopUpLevelCompleteGardenDecoration") != nullptr) {
            finished_ = true;
            return;
        }
        CleaningGarden::PlayCleaningMove(engine, finger);
    }
    bool Finished() const override { return finished_; }

  private:
    bool finished_ = false;
};

// Cleans the level in play; false when it is not won within `seconds`.
inline bool CleanTheGarden(engine::Engine& engine, float seconds = 400.0f) {
    CleaningPlayer player;
    engine::Finger finger(engine, 0);
    return engine::RunAutoplay(engine, player, finger, seconds);
}

}  // namespace garden_testing
