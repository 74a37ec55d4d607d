// AquariumBot: plays the aquarium from the hub through finger gestures alone, like a child:
// opens the aquarium from the hub, cleans the tank in its ten phases, closes the reward message,
// goes back to the aquarium's main scene and leaves for the hub.
//
// It reads the scene as a UI test does (active objects, their positions, which tool is shown and
// whether it carries a load) and acts only by queueing drags, taps and waits on its Finger. The
// decoration and doctor modes are not played yet. One bot drives one engine and must not
// outlive it.
#pragma once

#include <string>

#include "platform/bot/autoplay.h"
#include "platform/core/math.h"

namespace engine {
class GameObject;
}

namespace Aquarium {

class AquariumBot : public engine::AutoplayBot {
  public:
    void Drive(engine::Engine& engine, engine::Finger& finger) override;
    bool Finished() const override { return finished_; }
    std::string Progress() const override;

  private:
    void OnCleaning(engine::Engine& engine, engine::Finger& finger);
    bool MoveNet(engine::Engine& engine, engine::Finger& finger);
    bool MoveScoopTool(engine::Engine& engine, engine::Finger& finger);
    bool WipeStain(engine::Engine& engine, engine::Finger& finger, const char* tool);
    bool MoveDecoration(engine::Engine& engine, engine::Finger& finger);
    // Drags the tool at `path` by its touch area so that the area ends on `goal` (world units).
    static bool DragTool(engine::Engine& engine, engine::Finger& finger, const std::string& path,
                         engine::Vec2 goal, float seconds);

    bool cleaned_ = false;
    bool finished_ = false;
    int gestures_ = 0;
};

// Registers the bot as `--autoplay aquarium`.
void RegisterAquariumBot(engine::Engine& engine);

}  // namespace Aquarium
