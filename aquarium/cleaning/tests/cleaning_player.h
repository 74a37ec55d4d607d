// CleaningPlayer: plays the tank cleaning the way a child does, through finger drags alone,
// looking at the scene to choose each drag (where the fish swims, which stain is left).
#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/testing/world.h"

namespace aquarium_test {

class CleaningPlayer {
  public:
    explicit CleaningPlayer(engine::testing::World& world) : world_(world) {}

    void NetFishOut();
    void ScoopWater(bool out);
    void LiftDecorations(bool out);
    void DigSand(bool out);
    void WipeStains(const std::string& tool);
    void NetFishBack();
    // All ten phases in order.
    void PlayAll();

    // Drags the tool at `path` so that its touch area ends on `goal` (world units).
    void DragToolTo(const std::string& path, engine::Vec2 goal, float seconds = 0.6f);
    engine::Vec2 WorldOf(const std::string& path);

  private:
    engine::testing::World& world_;
};

}  // namespace aquarium_test
