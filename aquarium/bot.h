// AquariumBot: plays the aquarium from the hub through finger gestures alone, like a child:
// opens the aquarium from the hub, cleans the tank in its ten phases and closes the reward
// message; in the decoration scene follows the tutorial (a free fish into the trash), then buys a
// fish and two decorations; in the doctor cures every patient it can pay for, unlocking the
// locked ones with the coins earned; then goes back to the aquarium's main scene and leaves for
// the hub.
//
// It reads the scene as a UI test does (active objects, their positions, which tool is shown,
// which item is finished) and acts only by queueing drags, taps and waits on its Finger. One bot
// drives one engine and must not outlive it.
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
    void OnDecoration(engine::Engine& engine, engine::Finger& finger);
    void OnDoctor(engine::Engine& engine, engine::Finger& finger);
    // Uses the next medical item that may be used now; false when none is left.
    bool TreatPatient(engine::Engine& engine, engine::Finger& finger);
    // Opens the throat game of `item`, then holds the torch's light on each germ in turn.
    void PlayThroatGame(engine::Engine& engine, engine::Finger& finger, engine::GameObject& item);
    // Drags the tool at `path` by its touch area so that the area ends on `goal` (world units).
    static bool DragTool(engine::Engine& engine, engine::Finger& finger, const std::string& path,
                         engine::Vec2 goal, float seconds);

    bool cleaned_ = false;
    bool decorated_ = false;
    bool doctored_ = false;
    int cured_ = 0;
    int decorationSteps_ = 0;
    bool finished_ = false;
    int gestures_ = 0;
};

// Registers the bot as `--autoplay aquarium`.
void RegisterAquariumBot(engine::Engine& engine);

}  // namespace Aquarium
